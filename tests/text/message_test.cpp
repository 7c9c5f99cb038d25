/*
 * Checks that a TMessage renders its English by putting its values into the pattern's numbered
 * placeholders, and that an EMessageError carries both that text and the message itself. Values
 * are messages too, so they nest.
 */
#include <gtest/gtest.h>

#include "text/message.h"

namespace {

using text::TMessage;

TEST(Message, EnglishFillsEachValueOnceInItsPlace) {
    const auto verbatim = [](const char* text) { return TMessage::Verbatim(text); };
    const struct {
        const char* name;
        TMessage message;
        std::string english;
    } cases[] = {
        {"values in order", {ZEMBRIT_TEXT("T", "%1 of %2"), {verbatim("a"), verbatim("b")}}, "a of b"},
        {"values out of order, one twice", {ZEMBRIT_TEXT("T", "%2, %1, %2"), {verbatim("a"), verbatim("b")}}, "b, a, b"},
        {"a value that holds a placeholder is left as it is", {ZEMBRIT_TEXT("T", "%1: %2"), {verbatim("%2"), verbatim("x")}},
         "%2: x"},
        {"a placeholder without a value stays", {ZEMBRIT_TEXT("T", "%1 and %3%"), {verbatim("a")}}, "a and %3%"},
        {"nested", {ZEMBRIT_TEXT("T", "<%1>"), {{ZEMBRIT_TEXT("T", "[%1]"), {TMessage::Number(-7)}}}}, "<[-7]>"},
        {"a sequence", TMessage::Sequence({verbatim("a"), {ZEMBRIT_TEXT("T", "-%1-"), {verbatim("b")}}}), "a-b-"},
        {"nothing", TMessage(), ""},
    };
    // Substitution must be one pass over the pattern: with %1 filled by the text "%2", a second
    // pass would turn "%2: x" into "x: x".
    for (const auto& c : cases) {
        EXPECT_EQ(c.message.English(), c.english) << c.name;
    }
}

TEST(Message, AnErrorSaysItsEnglishAndKeepsItsMessage) {
    const text::EMessageError error({ZEMBRIT_TEXT("T", "%1 exists"), {TMessage::Verbatim("a.csv")}});
    EXPECT_STREQ(error.what(), "a.csv exists");
    // The source pattern stays unfilled, unlike what().
    EXPECT_STREQ(error.Message().Pattern().source, "%1 exists");
}

}  // namespace
