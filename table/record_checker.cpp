/*
 * Checks table records field by field and gathers either the accepted rows or the faults. Check
 * passes each field to a rule that writes its part into one shared row or returns the fault's
 * text, and Fault counts and stores that text. A record without faults goes to Accept, which
 * refuses a second record for the same fighter. Rows is called last and throws if any fault was
 * counted, so a table is taken whole or not at all.
 */
#include "table/record_checker.h"

namespace table {
namespace {

// A fault's text; empty when there is none.
using TFaultText = std::optional<text::TMessage>;

text::TMessage NotAWholeNumber(int field, const text::TMessage& shown) {
    return {ZEMBRIT_TEXT("Tables", "%1 must be a whole number, not %2"), {text::TMessage::Verbatim(FieldName(field)), shown}};
}

TFaultText CheckTeam(const TFieldValue& team, TStatRow& row) {
    if (!team.text) return text::TMessage(ZEMBRIT_TEXT("Tables", "team must be a team's name, not %1"), {team.shown});
    const std::optional<int> index = TeamIndex(*team.text);
    if (!index) {
        // Quoted cuts a long name to 32 characters and spells out control characters, so the
        // message stays one readable line.
        return text::TMessage(ZEMBRIT_TEXT("Tables", "no team is named %1"), {text::TMessage::Verbatim(Quoted(*team.text))});
    }
    // Set only on success: Check uses it to find the record's stored bytes.
    row.team = *index;
    return std::nullopt;
}

TFaultText CheckMember(const TFieldValue& member, TStatRow& row) {
    const TNumber& number = member.number;
    if (!number.whole) return NotAWholeNumber(MemberField, member.shown);
    // A whole number too large for long long has no value, so it is reported as out of range. The
    // test comes before the narrowing below.
    if (!number.value || *number.value < 1 || *number.value > roster::MembersPerTeam) {
        return text::TMessage(ZEMBRIT_TEXT("Tables", "member must be 1 to 4, not %1"),
                              {text::TMessage::Verbatim(Visible(number.written))});
    }
    // Tables count members from 1 and rows from 0, so member 4 is stored as 3.
    row.member = static_cast<int>(*number.value) - 1;
    return std::nullopt;
}

// A value equal to the ROM's (current, when the record is known) is taken
// whatever it is; a changed one must lie in the column's range.
TFaultText CheckStat(int field, const TFieldValue& value, std::optional<std::uint8_t> current, TStatRow& row) {
    const TNumber& number = value.number;
    if (!number.whole) return NotAWholeNumber(field, value.shown);
    const int stat = field - FirstStatField;
    const roster::TStatColumn& column = roster::StatColumns[static_cast<std::size_t>(stat)];
    // Where the ROM holds Speed 200, a table's 200 passes although the column ends at 11, while
    // 201 is refused.
    const bool unchanged = number.value && current && *number.value == *current;
    if (!unchanged &&
        (!number.value || !column.Holds(*number.value))) {
        return OutsideColumn(column, number.written);
    }
    row.stats[static_cast<std::size_t>(stat)] = static_cast<std::uint8_t>(*number.value);
    return std::nullopt;
}

}  // namespace

void TRecordChecker::Fault(text::TMessage where, text::TMessage what) {
    // total_ goes on counting past the storage limit, so 25 faults keep 20 texts and still report
    // 25.
    if (faults_.size() < ETableError::MaxReportedFaults) faults_.push_back({std::move(where), std::move(what)});
    ++total_;
}

void TRecordChecker::Throw() const {
    throw ETableError(source_, faults_, total_);
}

void TRecordChecker::Check(const TRecordFields& record, bool faultFree) {
    TStatRow row{};
    // With faultFree false the fields are still checked and their faults reported, but the row is
    // not kept.
    bool good = faultFree;
    bool recordKnown = true;
    const auto check = [&](int field, auto rule) {
        const std::optional<TFieldValue>& value = record.values[static_cast<std::size_t>(field)];
        const TFaultText what = value ? rule(*value) : text::TMessage(ZEMBRIT_TEXT("Tables", "missing"));
        if (what) {
            Fault(record.where[static_cast<std::size_t>(field)], *what);
            good = false;
            // After a bad team or member the row still holds zeros there, which would compare the
            // stats with another fighter's bytes. A bad stat leaves the record known.
            recordKnown = recordKnown && field >= FirstStatField;
        }
    };
    check(TeamField, [&](const TFieldValue& team) { return CheckTeam(team, row); });
    check(MemberField, [&](const TFieldValue& member) { return CheckMember(member, row); });
    for (int field = FirstStatField; field < FieldCount; ++field) {
        std::optional<std::uint8_t> current;
        if (recordKnown) {
            current = current_[static_cast<std::size_t>(roster::CellIndex(row.team, row.member, field - FirstStatField))];
        }
        check(field, [&](const TFieldValue& value) { return CheckStat(field, value, current, row); });
    }
    if (good) Accept(row, record.place);
}

void TRecordChecker::Accept(const TStatRow& row, const text::TMessage& place) {
    // emplace leaves an existing entry alone, so a third copy of a record also names the first
    // one's place.
    const auto [first, inserted] = seen_.emplace(std::make_pair(row.team, row.member), place);
    if (!inserted) {
        Fault(place, {ZEMBRIT_TEXT("Tables", "%1 member %2 is already given at %3"),
                      {TeamNameText(row.team), text::TMessage::Number(row.member + 1), first->second}});
        return;
    }
    rows_.push_back(row);
}

std::vector<TStatRow> TRecordChecker::Rows() const {
    if (total_ > 0) Throw();
    return rows_;
}

}  // namespace table
