#pragma once

#include "engine/records/Json.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

/// The fields of a `Net::Message` class, after those of its base.
#define DESCRIBE_MESSAGE(Class, Members) DESCRIBE(Class, (MessageBase), Members)

namespace Net {

class VFuture;

namespace Detail {

/// A nested record that arrives takes the place of the one the constructor made, so each such field starts from a
/// new instance before the reader fills it; a field that does not arrive keeps its value.
template <class T>
void RenewArrivingRecords(T& object, const boost::json::value& json) {
    const boost::json::object* members = json.if_object();
    if (!members) {
        return;
    }
    using Members = boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>;
    boost::mp11::mp_for_each<Members>([&](auto member) {
        using Field = std::remove_cvref_t<decltype(object.*member.pointer)>;
        if constexpr (boost::describe::has_describe_members<Field>::value) {
            if (const boost::json::value* arriving = members->if_contains(member.name)) {
                Field renewed{};
                RenewArrivingRecords(renewed, *arriving);
                object.*member.pointer = std::move(renewed);
            }
        }
    });
}

/// An event name as a template argument.
template <std::size_t N>
struct EventName {
    constexpr EventName(const char (&text)[N]) { std::copy_n(text, N, chars); }
    constexpr std::string_view View() const { return {chars, N - 1}; }
    char chars[N]{};
};

/// `T`'s name with its namespaces, written with dots ("Net.VPing"); an anonymous namespace is left out.
template <class T>
std::string DottedName() {
    constexpr std::string_view ANONYMOUS = "(anonymous namespace)::";
    std::string_view text = __PRETTY_FUNCTION__;
    const std::size_t start = text.find("T = ") + 4;
    text = text.substr(start, text.find_first_of("];", start) - start);
    std::string name;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text.compare(at, ANONYMOUS.size(), ANONYMOUS) == 0) {
            at += ANONYMOUS.size() - 1;
        } else if (text.compare(at, 2, "::") == 0) {
            name += '.';
            ++at;
        } else {
            name += text[at];
        }
    }
    return name;
}

}  // namespace Detail

/// The root of every message to and from the game server. A message class names one Socket.IO event, and its
/// described fields, with those of its bases, are the event's one JSON object.
class VMessage {
public:
    virtual ~VMessage() = default;

    /// Null on a plain send; a send with a reply handle sets a fresh GUID; an acknowledgement carries the id of what
    /// it acknowledges.
    std::optional<std::string> _id;
    /// Always written as 0 and never read.
    int64_t ts = 0;
    /// Acknowledgement mode: NO_ACK, ACK_ON_RECEIPT or ACK_AFTER_HANDLING.
    int32_t r = 0;

    static constexpr int32_t NO_ACK = 0;
    static constexpr int32_t ACK_ON_RECEIPT = 1;
    static constexpr int32_t ACK_AFTER_HANDLING = 2;

    virtual std::string GetEvent() const = 0;
    /// The class's full name, for the trace.
    virtual std::string TypeName() const = 0;
    /// The event's JSON object.
    virtual boost::json::value ToJson() const = 0;
    /// Fills the described fields from a JSON object; members without a field are ignored, fields without a member
    /// keep their value, and a list or nested record that arrives replaces the one there. Throws `Engine::Json::Error`
    /// when a member does not fit its field.
    virtual void FromJson(const boost::json::value& json) = 0;
    virtual std::unique_ptr<VMessage> Clone() const = 0;

    DESCRIBE(VMessage, (), (_id, ts, r))
};

/// A message from the client. Every send goes through the active session and happens on the main thread.
class CSMessage : public VMessage {
public:
    /// Through the active session, as a normal message. Nothing happens when no session has started yet, and the
    /// session drops it while it is not active.
    virtual void Send();
    /// The same; an important message is also kept in the session's important queue.
    void Send(bool important);
    /// Sends with a reply handle: `VFuture::RECEIVED` asks for r 1, `VFuture::PROCESSED` for r 2, any other handle
    /// leaves `r` as it is. Gives this message a fresh `_id`, sends it, and returns a new handle for that id that
    /// expires `timeOut` seconds from now. The handle is registered even when nothing could be sent.
    std::shared_ptr<VFuture> Send(const std::shared_ptr<VFuture>& future, int timeOut = DEFAULT_TIMEOUT_SECONDS);
    /// `roomId` is not used.
    void Broadcast(const std::string& roomId);

    static constexpr int DEFAULT_TIMEOUT_SECONDS = 5;

    DESCRIBE(CSMessage, (VMessage), ())
};

/// A message from the server, decoded into the class registered for its event (see `MessageRegistry`).
class SCMessage : public VMessage {
public:
    /// Runs on the main thread once the message is decoded and, when it asked for that, acknowledged.
    virtual void OnData() = 0;

    DESCRIBE(SCMessage, (VMessage), ())
};

/// A message class in one declaration: its base, its event name and its fields. The trace names it by its class
/// and namespaces, and the event's JSON object holds the fields that `DESCRIBE_MESSAGE` lists, with those of its
/// bases:
///
///     class CsLevelHint : public Net::Message<CsLevelHint, Net::CSMessageWaitLoginSuccess, "cs_level_hint"> {
///     public:
///         int level = 0;
///         DESCRIBE_MESSAGE(CsLevelHint, (level))
///     };
template <class Self, class Base, Detail::EventName Event>
class Message : public Base {
public:
    using Base::Base;
    /// The base that the member list of `DESCRIBE_MESSAGE` reaches through.
    using MessageBase = Base;

    static constexpr std::string_view EVENT = Event.View();

    std::string GetEvent() const override { return std::string(EVENT); }
    std::string TypeName() const override {
        static const std::string name = Detail::DottedName<Self>();
        return name;
    }
    boost::json::value ToJson() const override { return Engine::Json::Write(static_cast<const Self&>(*this)); }
    void FromJson(const boost::json::value& json) override {
        Detail::RenewArrivingRecords(static_cast<Self&>(*this), json);
        Engine::Json::Reader reader;
        Engine::Json::Read(json, static_cast<Self&>(*this), reader);
    }
    std::unique_ptr<VMessage> Clone() const override { return std::make_unique<Self>(static_cast<const Self&>(*this)); }
};

}  // namespace Net
