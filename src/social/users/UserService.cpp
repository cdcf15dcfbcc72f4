/*
 * Collects callbacks per player code, sends one request for each new code and hands the reply to
 * every caller in waiting. The reply enters through `ScUserBasicInfo::OnData`, travels as a signal
 * and reaches `Answered` only while the service is subscribed, between `OnEnable` and `OnDisable`.
 */
#include "social/users/UserService.h"

#include "engine/signals/Signals.h"
#include "net/connection/NetMonobehavior.h"
#include "net/data/UserDataManager.h"
#include "social/users/UserMessages.h"

#include <stdexcept>

namespace Tavimo::Runtime::Social {

void DummyUserService::GetUserBasicInfo(int /*userCode*/, Answer /*answer*/) {
    throw std::logic_error("no user service in this scene: GetUserBasicInfo is not implemented here");
}

void UserService::GetUserBasicInfo(int userCode, Answer answer) {
    if (!Net::NetMonobehavior::SessionActive() ||
        !Veltra::Mosswork::UserData::Data::UserDataManager::Instance().LoginSuccess()) {
        requests.clear();
        return;
    }
    // `fresh` is true only for a new key: two calls for code 7 park two callbacks but send one
    // message.
    auto [entry, fresh] = requests.try_emplace(userCode);
    entry->second.push_back(std::move(answer));
    if (fresh) {
        CsUserBasicInfo(userCode).Send();
    }
}

void UserService::OnEnable() {
    answers = Engine::Signals::Subscribe<UserBasicInfoSignal>(
        *this, [this](const UserBasicInfoSignal& signal) { Answered(signal.info); });
}

void UserService::OnDisable() {
    answers.Unsubscribe();
}

void UserService::Answered(const UserBasicInfo& info) {
    auto entry = requests.find(info.code);
    if (entry == requests.end()) {
        return;
    }
    // The list is taken out and its entry erased before any callback runs, so a callback may ask
    // for the same code again without changing the list being walked.
    std::vector<Answer> waiting = std::move(entry->second);
    requests.erase(entry);
    for (const Answer& answer : waiting) {
        if (answer) {
            answer(info);
        }
    }
}

void ScUserBasicInfo::OnData() {
    Engine::Signals::Broadcast(UserBasicInfoSignal{{}, userInfo});
}

}  // namespace Tavimo::Runtime::Social
