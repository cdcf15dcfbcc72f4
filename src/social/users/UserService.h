#pragma once

#include "engine/signals/Handlers.h"
#include "framework/services/MonoService.h"
#include "social/clans/TeamData.h"

#include <functional>
#include <map>
#include <vector>

namespace Tavimo::Runtime::Social {

using UserBasicInfo = Veltra::Mosswork::Team::UserBasicInfo;

class DummyUserService;

/// Fetches other players' public faces for the player card, the clan screens and the chat. Main thread only.
class IUserService {
public:
    using DefaultService = DummyUserService;
    using Answer = std::function<void(const UserBasicInfo&)>;

    virtual ~IUserService() = default;
    /// Calls `answer` with the server's record of `userCode` when it arrives. Offline, or before the login has
    /// succeeded, it never calls back.
    virtual void GetUserBasicInfo(int userCode, Answer answer) = 0;
};

/// Where the scene has no user service: every call fails at once.
class DummyUserService : public IUserService {
public:
    /// Throws std::logic_error.
    void GetUserBasicInfo(int userCode, Answer answer) override;
};

/// The scene's user service. One request goes out per user code while its answer is awaited; every caller that asked
/// for that code meanwhile is answered, in the order it asked, by that one answer. Offline, or before the login, a
/// call forgets every request in waiting, so a later one asks again. An answer that arrives while the service is
/// disabled is lost, and its callers keep waiting until the same code is asked for offline or answered later.
class UserService : public MonoService<IUserService>, public IUserService {
public:
    void GetUserBasicInfo(int userCode, Answer answer) override;
    /// How many user codes await an answer.
    size_t Pending() const { return requests.size(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Answered(const UserBasicInfo& info);

    std::map<int, std::vector<Answer>> requests;
    Engine::Subscription answers;

    DESCRIBE(UserService, (), ())
};

}  // namespace Tavimo::Runtime::Social
