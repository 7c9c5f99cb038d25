#include "table/json_table.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "table/record_checker.h"
#include "table/table_fields.h"

namespace table {
namespace {

// A JSON value as the table reader keeps it: scalars whole, containers by kind only.
struct TJsonValue {
    enum class Kind { Null, Boolean, Number, String, Array, Object } kind;
    std::string text;  // a string's contents, or "true" / "false"
    TNumber number;

    text::TMessage Shown() const {
        switch (kind) {
            case Kind::Null: return text::TMessage::Verbatim("null");
            case Kind::Boolean: return text::TMessage::Verbatim(text);
            case Kind::Number: return text::TMessage::Verbatim(Visible(number.written));
            case Kind::String: return text::TMessage::Verbatim(Quoted(text));
            case Kind::Array: return ZEMBRIT_TEXT("Tables", "an array");
            case Kind::Object: return ZEMBRIT_TEXT("Tables", "an object");
        }
        return {};
    }

    TFieldValue AsField() const {
        TFieldValue field{std::nullopt, kind == Kind::Number ? number : TNumber{}, Shown()};
        if (kind == Kind::String) field.text = text;
        return field;
    }
};

struct TJsonRecord {
    std::string place;  // "$[3]"
    std::vector<std::pair<std::string, TJsonValue>> fields;
};

// Line and column of the character at offset, both from 1.
text::TMessage TextPlace(const std::string& text, std::size_t offset) {
    offset = std::min(offset, text.size());
    std::size_t line = 1, lineStart = 0;
    for (std::size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    }
    return {ZEMBRIT_TEXT("Tables", "line %1, column %2"),
            {text::TMessage::Number(static_cast<long long>(line)),
             text::TMessage::Number(static_cast<long long>(offset - lineStart + 1))}};
}

// The parser's own words, without its exception's name and its place (ours is better).
std::string ParserMessage(const std::string& what) {
    std::string message = what;
    if (const auto bracket = message.find("] ");
        message.rfind("[json.exception.", 0) == 0 && bracket != std::string::npos) {
        message.erase(0, bracket + 2);
    }
    if (message.rfind("parse error", 0) == 0) {
        if (const auto colon = message.find(": "); colon != std::string::npos)
            message.erase(0, colon + 2);
    }
    return Visible(message, 200);
}

// Builds the records of a JSON table from the parser's events. The parser
// itself keeps its nesting on the heap; this reader stops it at MaxJsonDepth,
// so no later step ever walks a deep value.
class TJsonTableReader : public nlohmann::json_sax<nlohmann::json> {
public:
    TJsonTableReader(const std::string& text, TRecordChecker& checker)
        : text_(text), checker_(checker) {}

    std::vector<TJsonRecord> records;

    bool null() override { return Scalar({TJsonValue::Kind::Null, "", {}}); }
    bool boolean(bool value) override {
        return Scalar({TJsonValue::Kind::Boolean, value ? "true" : "false", {}});
    }
    bool number_integer(number_integer_t value) override {
        return Scalar({TJsonValue::Kind::Number, "", {std::to_string(value), true, value}});
    }
    bool number_unsigned(number_unsigned_t value) override {
        TNumber number{std::to_string(value), true, std::nullopt};
        if (value <= static_cast<number_unsigned_t>(std::numeric_limits<long long>::max())) {
            number.value = static_cast<long long>(value);
        }
        return Scalar({TJsonValue::Kind::Number, "", number});
    }
    bool number_float(number_float_t, const string_t& written) override {
        // Digits too many for 64 bits arrive here: still whole, just too large.
        return Scalar({TJsonValue::Kind::Number, "", NumberOfText(written)});
    }
    bool string(string_t& value) override { return Scalar({TJsonValue::Kind::String, value, {}}); }
    bool binary(binary_t&) override { return Scalar({TJsonValue::Kind::Null, "", {}}); }
    bool key(string_t& name) override {
        key_ = name;
        return true;
    }
    bool start_object(std::size_t) override { return Open(TJsonValue::Kind::Object); }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(TJsonValue::Kind::Array); }
    bool end_array() override { return Close(); }
    // position is just past the token the parser stopped at; the place shown
    // is where that token starts, when the token is text of the table (it may
    // also be a description such as "<end of input>").
    bool parse_error(std::size_t position, const std::string& token,
                     const nlohmann::detail::exception& error) override {
        const bool tokenIsText = token.size() <= position &&
                                 text_.compare(position - token.size(), token.size(), token) == 0;
        // The parser's own English words: they name tokens, not the table's meaning.
        checker_.Fault(TextPlace(text_, tokenIsText ? position - token.size() : position),
                       text::TMessage::Verbatim(ParserMessage(error.what())));
        return false;
    }

private:
    enum class Level { Top, Record, Ignored };

    std::string PlaceText() const {
        std::string place = "$[" + std::to_string(index_) + "]";
        if (levels_.size() >= 2 && levels_[1] == Level::Record) place += "." + Visible(key_);
        return place;
    }
    text::TMessage Place() const { return text::TMessage::Verbatim(PlaceText()); }

    bool NotAnArray() {
        checker_.Fault(text::TMessage::Verbatim("$"), ZEMBRIT_TEXT("Tables", "expected an array of records"));
        return false;
    }

    bool Scalar(TJsonValue value) {
        if (levels_.empty()) return NotAnArray();
        if (levels_.size() == 1) {
            checker_.Fault(Place(), ZEMBRIT_TEXT("Tables", "expected an object"));
            ++index_;
        } else if (levels_.size() == 2 && levels_[1] == Level::Record) {
            records.back().fields.emplace_back(key_, std::move(value));
        }
        return true;
    }

    bool Open(TJsonValue::Kind kind) {
        if (levels_.size() >= MaxJsonDepth) {
            checker_.Fault(Place(), {ZEMBRIT_TEXT("Tables", "nested deeper than %1 levels"),
                                     {text::TMessage::Number(static_cast<long long>(MaxJsonDepth))}});
            return false;
        }
        if (levels_.empty()) {
            if (kind != TJsonValue::Kind::Array) return NotAnArray();
            levels_.push_back(Level::Top);
        } else if (levels_.size() == 1 && kind == TJsonValue::Kind::Object) {
            records.push_back({PlaceText(), {}});
            levels_.push_back(Level::Record);
        } else {
            if (levels_.size() == 1) checker_.Fault(Place(), ZEMBRIT_TEXT("Tables", "expected an object"));
            if (levels_.size() == 2 && levels_[1] == Level::Record) {
                records.back().fields.emplace_back(key_, TJsonValue{kind, "", {}});
            }
            levels_.push_back(Level::Ignored);
        }
        return true;
    }

    bool Close() {
        levels_.pop_back();
        if (levels_.size() == 1) ++index_;
        return true;
    }

    const std::string& text_;
    TRecordChecker& checker_;
    std::vector<Level> levels_;
    std::size_t index_ = 0;  // of the element being read in the top array
    std::string key_;
};

// The record's fields by name; an unknown or repeated key is a fault here,
// before the fields' own checks.
void CheckJsonRecord(const TJsonRecord& record, TRecordChecker& checker) {
    TRecordFields fields{text::TMessage::Verbatim(record.place)};
    bool faultFree = true;
    for (int field = 0; field < FieldCount; ++field) {
        fields.where[static_cast<std::size_t>(field)] = text::TMessage::Verbatim(record.place + "." + FieldName(field));
    }
    for (const auto& [key, value] : record.fields) {
        const text::TMessage where = text::TMessage::Verbatim(record.place + "." + Visible(key));
        int field = -1;
        for (int f = 0; f < FieldCount; ++f) {
            if (key == FieldName(f)) field = f;
        }
        std::optional<TFieldValue>& slot = fields.values[static_cast<std::size_t>(std::max(field, 0))];
        if (field < 0) {
            checker.Fault(where, ZEMBRIT_TEXT("Tables", "no such field"));
            faultFree = false;
        } else if (slot) {
            checker.Fault(where, ZEMBRIT_TEXT("Tables", "given twice"));
            faultFree = false;
        } else {
            slot = value.AsField();
        }
    }
    checker.Check(fields, faultFree);
}

}  // namespace

std::vector<TStatRow> ParseJson(const std::string& text, const std::string& source,
                                const roster::TStatsTable& current) {
    TRecordChecker checker(source, current);
    TJsonTableReader reader(text, checker);
    if (!nlohmann::json::sax_parse(text, &reader)) {
        checker.Throw();
    }
    for (const TJsonRecord& record : reader.records) {
        CheckJsonRecord(record, checker);
    }
    return checker.Rows();
}

}  // namespace table
