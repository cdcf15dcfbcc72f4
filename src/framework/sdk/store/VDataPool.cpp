#include "framework/sdk/store/VDataPool.h"

#include "platform/Log.h"

#include <boost/json.hpp>

#include <algorithm>

namespace Veltra::VeltraCore::Scripts::Repositories {

VDataPool::VDataPool() {
    std::optional<std::string> text = file.Load();
    if (!text) {
        return;
    }
    boost::system::error_code error;
    boost::json::value stored = boost::json::parse(*text, error);
    if (error || !stored.is_object()) {
        Platform::Log::Warning("The SDK data pool in {} cannot be read; it starts empty", file.GetFilePath().string());
        return;
    }
    for (const auto& [key, value] : stored.get_object()) {
        if (value.is_string()) {
            cache.Set(std::string(key), std::string(value.get_string()));
        }
    }
}

bool VDataPool::SaveData() const {
    auto items = cache.Items();
    std::sort(items.begin(), items.end());
    boost::json::object stored;
    for (auto& [key, text] : items) {
        stored[key] = text;
    }
    return file.Save(std::string_view(boost::json::serialize(stored)));
}

void VDataPool::OnPostStop() {
    Instance().SaveData();
}

}  // namespace Veltra::VeltraCore::Scripts::Repositories
