/*
 * Tells the engine and the message registry which components and server messages this area adds,
 * and queues a startup step that brings up the notifications and the level check once the first
 * scene is there.
 */
#include "net/content/Register.h"

#include "engine/scene/Loop.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Template.h"
#include "net/connection/NetMonobehavior.h"
#include "net/content/CheckVersionLevel.h"
#include "net/content/LevelMessages.h"
#include "net/messages/MessageRegistry.h"
#include "net/popups/NotifyFromServer.h"
#include "net/push/PushNotification.h"
#include "net/reports/LevelReports.h"
#include "net/translate/TranslateButton.h"
#include "net/translate/TranslateGroup.h"
#include "net/translate/TranslateMessages.h"
#include "net/translate/TranslateSingle.h"

namespace Net::Content {

void Register() {
    Engine::Types::Component<CheckVersionLevel>("CheckVersionLevel");
    Engine::Types::Component<NotifyFromServer>("NotifyFromServer");
    Engine::Types::Component<PushNotification>("PushNotification");
    Engine::Types::Component<Translate::TranslateButton>("TranslateButton");
    Engine::Types::Component<Translate::TranslateGroup>("TranslateGroup");
    Engine::Types::Component<Translate::TranslateSingle>("TranslateSingle");
    // Only messages that arrive are listed. Requests such as CsCheckLevel are only sent, so they
    // are not registered here.
    Net::Register<ScUpdateLevels>();
    Net::Register<SCUpdateABLevels>();
    Net::Register<SCPopupData>();
    Net::Register<SCPushSchedule>();
    Net::Register<ScDeleteAllPush>();
    Net::Register<SCEloInfo>();
    Net::Register<Translate::SCTranslateRsp>();
    Net::Register<Translate::SCTranslateReq>();
    Engine::Startup::Add(Engine::Startup::Wave::AfterFirstScene, [] {
        // Called for its effect, as the result is not used; it runs even when no server is
        // configured.
        PushNotification::Instance();
        // The checker waits for a login, so it is made only when there is a server to log in to.
        if (NetMonobehavior::Configured()) {
            Engine::Object& checker = Engine::Scene::Create("CheckVersionLevel");
            checker.AddComponent<CheckVersionLevel>();
            // The login may finish after another scene has loaded, so the object must outlive the
            // load for its waiting routines to go on.
            Engine::Scene::KeepAcrossLoads(checker);
        }
    });
}

}  // namespace Net::Content
