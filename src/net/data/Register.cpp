/*
 * Makes the player record's types and messages known by name, then wires the manager into the send
 * queue and the start-up.
 */
#include "net/data/Register.h"

#include "engine/scene/Loop.h"
#include "engine/templates/Template.h"
#include "net/connection/SendMessageWorker.h"
#include "net/data/LoginMessages.h"
#include "net/data/RecordMessages.h"
#include "net/data/UserDataManager.h"
#include "net/messages/MessageRegistry.h"

namespace Veltra::Mosswork::UserData::Data {

void Register() {
    Engine::Types::Component<UserDataManager>("UserDataManager", UserDataManager::EXECUTION_ORDER);
    Engine::Types::Record<MainPlayerProfile>(MainPlayerProfile::TYPE_NAME);
    Net::Register<ScNewAccount>();
    Net::Register<ScLogin>();
    Net::Register<ScBindRsp>();
    Net::Register<ScBindDataUpdate>();
    Net::Register<ScUpdateAllData>();
    Net::Register<ScUpdateAllDataDecode>();
    Net::Register<ScUpdateGameData>();
    // The null test comes first, so the check answers false while there is no manager instead of
    // reaching for one.
    Net::SendMessageWorker::SetLoginCheck(
        [] { return !UserDataManager::IsNull() && UserDataManager::Instance().LoginSuccess(); });
    // The returned instance is dropped: asking for it after the first scene is what starts the
    // manager.
    Engine::Startup::Add(Engine::Startup::Wave::AfterFirstScene, [] { UserDataManager::Instance(); });
}

}  // namespace Veltra::Mosswork::UserData::Data
