// File > Import Table and Export Table: the same text forms, reader and
// new-file rules as zembrit import and export, between a table file and the
// window.
#pragma once

#include <QObject>

namespace ui {

class TEditorWindow;
class TOpenDialog;
class TSaveDialog;

class TTablesFeature : public QObject {
    Q_OBJECT

public:
    TTablesFeature(TEditorWindow& window, QObject* parent);

private:
    // Writes the window's values, unsaved edits included, as a CSV or JSON table.
    void ExportTable();
    // The change list against the original (a "spoiler log"), as zembrit diff prints it.
    void ExportChanges();
    // Reads a table as zembrit import does and puts its values into the
    // window, all or nothing, as one step; nothing is written to the ROM.
    void ImportTable();

    TEditorWindow& window_;
    TOpenDialog* OpenTable;
    TSaveDialog* SaveTable;
    TSaveDialog* SaveChanges;
};

}  // namespace ui
