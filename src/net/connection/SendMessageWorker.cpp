#include "net/connection/SendMessageWorker.h"

#include "net/connection/NetMonobehavior.h"
#include "platform/Log.h"

namespace Net {
namespace {

std::function<bool()>& LoginCheck() {
    static std::function<bool()> check;
    return check;
}

}  // namespace

void SendMessageWorker::SetLoginCheck(std::function<bool()> loggedIn) {
    LoginCheck() = std::move(loggedIn);
}

bool SendMessageWorker::LoginSucceeded() {
    return LoginCheck() && LoginCheck()();
}

void SendMessageWorker::AddQueue(std::unique_ptr<CSMessageWaitLoginSuccess> message) {
    queue.push_back(std::move(message));
    Platform::Log::Info("Add Queue___________");
}

void SendMessageWorker::OnFixedUpdate() {
    // A request released while no session is active would be lost; it waits for the next one instead.
    if (queue.empty() || !LoginSucceeded() || !NetMonobehavior::SessionActive()) {
        return;
    }
    std::unique_ptr<CSMessageWaitLoginSuccess> message = std::move(queue.front());
    queue.pop_front();
    message->CSMessage::Send();
    Platform::Log::Info("SendNnow___________");
}

}  // namespace Net
