/*
 * Builds one listener per goal of a level and answers whether the goals are met. Register fills a
 * program-wide table from record type to factory, which has to happen before a manager is
 * constructed for that type. The constructor creates and initializes the listeners,
 * LoadAndSetupVisual then restores their progress and announces them, and Dispose ends their
 * counting.
 */
#include "board/requirements/LevelRequirementManager.h"

#include "board/level/Level.h"
#include "board/tiles/TileEntity.h"
#include "engine/records/Types.h"

#include <stdexcept>

namespace Tavimo::Runtime {

namespace {

using Make = std::function<std::shared_ptr<IRequirementListener>()>;

// A local static is built on first use, so registration works even while other globals are still
// being initialized.
std::unordered_map<std::type_index, Make>& Lookup() {
    static std::unordered_map<std::type_index, Make> lookup;
    return lookup;
}

std::string NameOf(std::type_index type) {
    const Engine::Types::Entry* entry = Engine::Types::Find(type);
    return entry ? entry->name : type.name();
}

}  // namespace

CountSignalBase::CountSignalBase(int count, TileEntity* tileEntity) : count(count), tileEntity(tileEntity) {}

void LevelRequirementManager::Add(std::type_index type, Make make) {
    if (!Lookup().emplace(type, std::move(make)).second) {
        throw std::logic_error(fmt::format("two goal listeners for {}", NameOf(type)));
    }
}

bool LevelRequirementManager::Known(const RequirementData& requirement) {
    return Lookup().contains(typeid(requirement));
}

LevelRequirementManager::LevelRequirementManager(const std::vector<std::shared_ptr<RequirementData>>& requirementData) {
    for (const auto& record : requirementData) {
        if (!record) {
            continue;
        }
        const RequirementData& goal = *record;
        // This is the record's exact runtime type, so a class derived from a registered kind needs
        // its own registration.
        const std::type_index type = typeid(goal);
        const auto found = Lookup().find(type);
        if (found == Lookup().end()) {
            // The destructor does not run when a constructor throws, so the listeners already
            // initialized are disposed here.
            Dispose();
            throw LevelError(fmt::format("requirements: {} has no listener", NameOf(type)));
        }
        for (const auto& [known, listener] : listeners) {
            if (known == type) {
                Dispose();
                throw LevelError(fmt::format("requirements: {} is listed twice", NameOf(type)));
            }
        }
        auto listener = found->second();
        listener->Initialize(goal);
        listeners.emplace_back(type, std::move(listener));
    }
}

LevelRequirementManager::~LevelRequirementManager() {
    Dispose();
}

void LevelRequirementManager::LoadAndSetupVisual(const std::vector<std::shared_ptr<RequirementData::Saved>>* caches) {
    if (caches) {
        for (const auto& cache : *caches) {
            if (!cache) {
                continue;
            }
            const Engine::Types::Entry* goal = Engine::Types::Find(cache->requirementType.className);
            for (const auto& [type, listener] : listeners) {
                if (goal && goal->type == type) {
                    listener->Load(*cache);
                }
            }
        }
    }
    // Raised after the loading, so that views read the restored counts, and also when there is no
    // stored progress.
    OnSetupVisual(listeners);
}

bool LevelRequirementManager::IsMatchRequirement(std::type_index type) const {
    for (const auto& [known, listener] : listeners) {
        if (known == type) {
            return listener->MatchRequirement();
        }
    }
    // A goal the level does not have counts as not met.
    return false;
}

bool LevelRequirementManager::IsMatchAllRequirements() const {
    for (const auto& [type, listener] : listeners) {
        if (!listener->MatchRequirement()) {
            return false;
        }
    }
    // A level without goals ends up here and counts as fulfilled.
    return true;
}

std::vector<std::shared_ptr<RequirementData::Saved>> LevelRequirementManager::ToSaved() const {
    std::vector<std::shared_ptr<RequirementData::Saved>> saved;
    for (const auto& [type, listener] : listeners) {
        saved.push_back(listener->ToSaved());
    }
    return saved;
}

void LevelRequirementManager::Dispose() {
    // The listeners stay in the list, so their counts can still be read afterwards. The destructor
    // calls this again, so a listener's Dispose must tolerate a second call.
    for (const auto& [type, listener] : listeners) {
        listener->Dispose();
    }
}

}  // namespace Tavimo::Runtime
