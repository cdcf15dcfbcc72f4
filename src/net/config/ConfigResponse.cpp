/*
 * Converts between the service's JSON and ConfigResponse in both directions. Parse turns text into
 * a JSON value and FromJson checks and copies its four known members; ToJson writes the same four,
 * so its result can be read back by FromJson. Reading is all or nothing: the first member of the
 * wrong form throws, and the partly filled reply is dropped.
 */
#include "net/config/ConfigResponse.h"

#include "engine/records/Json.h"

namespace Veltra::VeltraCore::Scripts::RemoteConfig {
namespace {

[[noreturn]] void Fail(std::string_view member, std::string_view expected) {
    throw Engine::Json::Error(fmt::format("configuration reply: \"{}\" must be {}", member, expected));
}

}  // namespace

ConfigResponse ConfigResponse::Parse(std::string_view text) {
    return FromJson(Engine::Json::Parse(text, "configuration reply"));
}

ConfigResponse ConfigResponse::FromJson(const boost::json::value& json) {
    if (!json.is_object()) {
        Fail("the reply", "an object");
    }
    const boost::json::object& object = json.get_object();
    ConfigResponse reply;
    // Null is treated like an absent member here and in the three checks below, so the field keeps
    // its empty default.
    if (const boost::json::value* running = object.if_contains("runningAbTesting"); running && !running->is_null()) {
        if (!running->is_string()) {
            Fail("runningAbTesting", "text");
        }
        reply.runningAbTesting = std::string(running->get_string());
    }
    if (const boost::json::value* fields = object.if_contains("abTestingFields"); fields && !fields->is_null()) {
        if (!fields->is_array()) {
            Fail("abTestingFields", "a list of names");
        }
        for (const boost::json::value& name : fields->get_array()) {
            if (!name.is_string()) {
                Fail("abTestingFields", "a list of names");
            }
            reply.abTestingFields.emplace_back(name.get_string());
        }
    }
    if (const boost::json::value* meta = object.if_contains("campaignMeta"); meta && !meta->is_null()) {
        if (!meta->is_object()) {
            Fail("campaignMeta", "an object of switches");
        }
        for (const auto& [key, flag] : meta->get_object()) {
            // Stricter than the configuration fields, where ToBool also takes 1 or "true": here
            // just a JSON true or false passes.
            if (!flag.is_bool()) {
                Fail("campaignMeta", "an object of switches");
            }
            reply.campaignMeta[std::string(key)] = flag.get_bool();
        }
    }
    if (const boost::json::value* configs = object.if_contains("configs"); configs && !configs->is_null()) {
        if (!configs->is_object()) {
            Fail("configs", "an object");
        }
        // The values are copied without checking their types. That happens later, when
        // ConfigFields reads them into a record and knows the type of each field.
        reply.configs = configs->get_object();
    }
    return reply;
}

boost::json::value ConfigResponse::ToJson() const {
    boost::json::object meta;
    for (const auto& [key, flag] : campaignMeta) {
        meta[key] = flag;
    }
    boost::json::array fields;
    for (const std::string& name : abTestingFields) {
        fields.emplace_back(name);
    }
    boost::json::object json;
    // No running test is written as null, which FromJson reads back as none.
    json["runningAbTesting"] = runningAbTesting ? boost::json::value(*runningAbTesting) : boost::json::value(nullptr);
    json["abTestingFields"] = std::move(fields);
    json["campaignMeta"] = std::move(meta);
    json["configs"] = configs;
    return json;
}

}  // namespace Veltra::VeltraCore::Scripts::RemoteConfig
