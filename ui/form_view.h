// How the main form shows the document: its families of controls found by
// name, the cell each stat field stands for, the marks on fields and teams,
// and what a screen reader says for each control.
#pragma once

#include <QString>

#include "roster/rom_document.h"

class QObject;

namespace ui {

class TImage;
class TSpinEdit;
class TTeamSelectBox;

// "StatsEdit1".."StatsEdit32" and "TeamMemberImg1".."TeamMemberImg4" among
// the components form owns; "Invalid class typecast" where the component
// of that name is of another kind.
TSpinEdit* StatsEditOf(const QObject& form, int k);
TImage* TeamMemberImgOf(const QObject& form, int n);

// The cell a field stands for while team is shown, from its tab position
// (the column) and its hint (the row).
int CellOfField(const TSpinEdit* field, int team);

// The field's value stored as the field takes it: clamped, never wrapped.
std::uint8_t ClampedToField(std::int64_t value, const TSpinEdit* field);

// Notes on field that it shows a clamped number while cell keeps the file's
// own byte, and that cell differs from the original; or clears the notes.
void MarkField(TSpinEdit* field, int cell, const roster::TRomDocument& document);
// Marks the teams in the list that differ from the original.
void MarkTeams(TTeamSelectBox* teams, const roster::TRomDocument& document);
// What a screen reader says for each field and portrait of team.
void NameControls(const QObject& form, int team);

// The folder "img" beside the program's executable or, where there is none
// (an installed program), share/zembrit-editor/img beside the executable's
// folder; ending in a separator.
QString DefaultImageFolder();

}  // namespace ui
