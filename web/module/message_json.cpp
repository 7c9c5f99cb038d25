/*
 * Turns a message into JSON by its kind, calling itself for nested messages, so that a sequence's
 * parts and a pattern's values take the same forms at any depth.
 */
#include "web/module/message_json.h"

namespace web {
namespace {

nlohmann::json JsonOfEach(const std::vector<text::TMessage>& messages) {
    // Started as an array so that no messages give [] and not null.
    nlohmann::json each = nlohmann::json::array();
    for (const text::TMessage& message : messages) {
        each.push_back(MessageJson(message));
    }
    return each;
}

}  // namespace

nlohmann::json MessageJson(const text::TMessage& message) {
    switch (message.Kind()) {
    case text::TMessage::TKind::Verbatim: return {{"t", message.Text()}};
    case text::TMessage::TKind::Sequence: return {{"q", JsonOfEach(message.Values())}};
    case text::TMessage::TKind::Pattern: break;
    }
    return {{"c", message.Pattern().context}, {"s", message.Pattern().source}, {"v", JsonOfEach(message.Values())}};
}

}  // namespace web
