#pragma once

#include "net/messages/VMessage.h"

#include <cstdint>
#include <string>

namespace Net {

/// The messages of the earlier room protocol. Nothing sends the client's ones; the server's chat is ignored.
class CSUDPInit : public Message<CSUDPInit, CSMessage> {
public:
    static constexpr std::string_view EVENT = "v_cs_udp_init";
    static constexpr std::string_view NAME = "Net.CSUDPInit";
    DESCRIBE(CSUDPInit, (CSMessage), ())
};

class CSJoinRoom : public Message<CSJoinRoom, CSMessage> {
public:
    static constexpr std::string_view EVENT = "cs_join_room";
    static constexpr std::string_view NAME = "Net.CSJoinRoom";
    DESCRIBE(CSJoinRoom, (CSMessage), ())
};

class CSLeftRoom : public Message<CSLeftRoom, CSMessage> {
public:
    static constexpr std::string_view EVENT = "left_room";
    static constexpr std::string_view NAME = "Net.CSLeftRoom";
    DESCRIBE(CSLeftRoom, (CSMessage), ())
};

class CSChat : public Message<CSChat, CSMessage> {
public:
    static constexpr std::string_view EVENT = "c0.3";
    static constexpr std::string_view NAME = "Net.CSChat";
    CSChat() = default;
    explicit CSChat(std::string text) : t(std::move(text)) {}
    std::string t;
    DESCRIBE(CSChat, (CSMessage), (t))
};

class SCChat : public Message<SCChat, SCMessage> {
public:
    static constexpr std::string_view EVENT = "s0.3";
    static constexpr std::string_view NAME = "Net.SCChat";
    SCChat() = default;
    explicit SCChat(std::string text) : t(std::move(text)) {}
    int64_t id = 0;
    std::string t;
    uint8_t p = 0;
    void OnData() override {}
    DESCRIBE(SCChat, (SCMessage), (id, t, p))
};

}  // namespace Net
