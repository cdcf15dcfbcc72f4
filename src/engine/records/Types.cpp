/*
 * Keeps one process-wide table of registered classes, indexed by name and by C++ type. Add creates
 * the entry and fills both indexes, and lookups go through them, giving null for anything
 * unregistered. The table has no lock, so registration must not overlap with use on other threads.
 */
#include "engine/records/Types.h"

#include <fmt/format.h>

#include <algorithm>
#include <deque>
#include <stdexcept>
#include <unordered_map>

namespace Engine {
namespace {

struct Table {
    std::deque<Types::Entry> entries;  // stable addresses
    std::unordered_map<std::string, Types::Entry*> byName;
    std::unordered_map<std::type_index, Types::Entry*> byType;
};

Table& TheTable() {
    static Table table;
    return table;
}

}  // namespace

Types::Entry& Types::Add(std::string name, std::type_index type) {
    Table& table = TheTable();
    // Both checks come before the entry is created, so a throw leaves the table as it was.
    if (table.byName.contains(name)) {
        throw std::logic_error(fmt::format("the type name \"{}\" is registered twice", name));
    }
    if (table.byType.contains(type)) {
        throw std::logic_error(fmt::format("a class is registered twice, the second time as \"{}\"", name));
    }
    Entry& entry = table.entries.emplace_back();
    entry.name = std::move(name);
    entry.type = type;
    table.byName.emplace(entry.name, &entry);
    table.byType.emplace(type, &entry);
    return entry;
}

bool Types::Entry::IsA(std::type_index other) const {
    // This flat list is not followed further, so an indirect base matches only if it is listed
    // itself.
    return type == other || std::find(bases.begin(), bases.end(), other) != bases.end();
}

const Types::Entry* Types::Find(std::string_view name) {
    const Table& table = TheTable();
    const auto found = table.byName.find(std::string(name));
    return found == table.byName.end() ? nullptr : found->second;
}

const Types::Entry* Types::Find(std::type_index type) {
    const Table& table = TheTable();
    const auto found = table.byType.find(type);
    return found == table.byType.end() ? nullptr : found->second;
}

int Types::ExecutionOrder(std::type_index type) {
    const Entry* entry = Find(type);
    // An unregistered type gets 0, the same as the default order.
    return entry ? entry->executionOrder : 0;
}

std::vector<const Types::Entry*> Types::All() {
    std::vector<const Entry*> all;
    for (const Entry& entry : TheTable().entries) {
        all.push_back(&entry);
    }
    return all;
}

void Types::Clear() {
    // Destroys the entries, so pointers from Find or All must not be used afterwards.
    TheTable() = {};
}

}  // namespace Engine
