/*
 * Declares room and chat messages; the room ones add no fields to those of `VMessage`.
 */
#pragma once

#include "net/messages/VMessage.h"

#include <cstdint>
#include <string>

namespace Net {

/// The messages of the earlier room protocol. Nothing sends the client's ones; the server's chat is ignored.
class CSUDPInit : public Message<CSUDPInit, CSMessage, "v_cs_udp_init"> {
public:
    DESCRIBE_MESSAGE(CSUDPInit, ())
};

class CSJoinRoom : public Message<CSJoinRoom, CSMessage, "cs_join_room"> {
public:
    DESCRIBE_MESSAGE(CSJoinRoom, ())
};

class CSLeftRoom : public Message<CSLeftRoom, CSMessage, "left_room"> {
public:
    DESCRIBE_MESSAGE(CSLeftRoom, ())
};

class CSChat : public Message<CSChat, CSMessage, "c0.3"> {
public:
    CSChat() = default;
    explicit CSChat(std::string text) : t(std::move(text)) {}
    // The described name is also the JSON key, so renaming this field changes what is sent.
    std::string t;
    DESCRIBE_MESSAGE(CSChat, (t))
};

class SCChat : public Message<SCChat, SCMessage, "s0.3"> {
public:
    // `Register` requires this constructor, and the one below would suppress the implicit one.
    SCChat() = default;
    explicit SCChat(std::string text) : t(std::move(text)) {}
    int64_t id = 0;
    std::string t;
    uint8_t p = 0;
    // Empty but needed: `OnData` is pure virtual in the base.
    void OnData() override {}
    DESCRIBE_MESSAGE(SCChat, (id, t, p))
};

}  // namespace Net
