#pragma once

#include "engine/records/Json.h"

#include <boost/json.hpp>

#include <string>
#include <type_traits>

/// How a configuration value becomes a record's field. The service sends values loosely typed: a number may come as
/// text ("12" for 12), a switch as "true" or 1, and a text field may be sent a number. What cannot be read as the
/// field's type throws Engine::Json::Error naming the key.
namespace Veltra::VeltraCore::Scripts::RemoteConfig::ConfigFields {

bool ToBool(const boost::json::value& value, Engine::Json::Reader& reader);
int64_t ToInteger(const boost::json::value& value, Engine::Json::Reader& reader);
double ToNumber(const boost::json::value& value, Engine::Json::Reader& reader);
std::string ToText(const boost::json::value& value, Engine::Json::Reader& reader);

template <class Field>
void Convert(const boost::json::value& value, Field& field, Engine::Json::Reader& reader) {
    if constexpr (std::is_same_v<Field, bool>) {
        field = ToBool(value, reader);
    } else if constexpr (std::is_integral_v<Field>) {
        const int64_t number = ToInteger(value, reader);
        if (!std::in_range<Field>(number)) {
            reader.Fail(fmt::format("{} is out of range", number));
        }
        field = static_cast<Field>(number);
    } else if constexpr (std::is_floating_point_v<Field>) {
        field = static_cast<Field>(ToNumber(value, reader));
    } else if constexpr (std::is_same_v<Field, std::string>) {
        field = ToText(value, reader);
    } else {
        Engine::Json::Read(value, field, reader);
    }
}

/// Assigns every key of `configs` that names a described field of `record` (its bases' too); other keys are left.
template <class T>
void Read(const boost::json::object& configs, T& record, Engine::Json::Reader& reader) {
    using Bases = boost::describe::describe_bases<T, boost::describe::mod_any_access>;
    boost::mp11::mp_for_each<Bases>([&](auto base) {
        using Base = typename decltype(base)::type;
        if constexpr (Engine::Json::Detail::Described<Base>) {
            Read<Base>(configs, record, reader);
        }
    });
    using Members = boost::describe::describe_members<T, boost::describe::mod_public>;
    boost::mp11::mp_for_each<Members>([&](auto member) {
        if (const boost::json::value* value = configs.if_contains(member.name)) {
            reader.path.emplace_back(member.name);
            Convert(*value, record.*member.pointer, reader);
            reader.path.pop_back();
        }
    });
}

}  // namespace Veltra::VeltraCore::Scripts::RemoteConfig::ConfigFields
