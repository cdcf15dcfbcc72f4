#include "net/popups/NotifyFromServer.h"

#include "engine/scene/Object.h"
#include "framework/popups/PopUp.h"
#include "platform/Device.h"
#include "platform/Log.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr const char* OK_LABEL = "OK";
constexpr const char* CANCEL_LABEL = "Cancel";

std::function<void()>& QuitApp() {
    static std::function<void()> quit;
    return quit;
}

std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

/// The first `characters` characters of UTF-8 `text`, cut after a word when one ends in the last fifth of them, and
/// an ellipsis after the cut; the text itself when it is no longer.
std::string Cut(const std::string& text, size_t characters) {
    constexpr std::string_view ELLIPSIS = "\u2026";
    size_t end = 0;
    for (size_t counted = 0; end < text.size() && counted < characters; ++counted) {
        ++end;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
            ++end;
        }
    }
    if (end == text.size()) {
        return text;
    }
    const size_t blank = text.find_last_of(" \n", end);
    if (blank != std::string::npos && blank >= end - end / 5) {
        end = blank;
    }
    return text.substr(0, end) + std::string(ELLIPSIS);
}

}  // namespace

void SCPopupData::OnData() {
    if (NotifyFromServer* box = NotifyFromServer::Instance()) {
        box->Notify(*this);
    }
}

NotifyFromServer* NotifyFromServer::Instance() {
    return Brackwell::Runtime::PopUp::GetDefault<NotifyFromServer>();
}

void NotifyFromServer::SetQuitApp(std::function<void()> quit) {
    QuitApp() = std::move(quit);
}

void NotifyFromServer::OnCreate() {
    Engine::UI::Button::Clicked.Subscribe(*this, [this](Engine::UI::Button& clicked) { Run(clicked); });
}

void NotifyFromServer::Run(const Engine::UI::Button& clicked) {
    const std::vector<Listener>* listeners = nullptr;
    if (&clicked == btnLeft.Get()) {
        listeners = &leftListeners;
    } else if (&clicked == btnRight.Get()) {
        listeners = &rightListeners;
    } else {
        return;
    }
    // A listener may show a new box, which replaces the lists.
    const std::vector<Listener> running = *listeners;
    for (const Listener& listener : running) {
        listener();
    }
}

void NotifyFromServer::Notify(const SCPopupData& sc) {
    if (sc.type.empty()) {
        return;
    }
    const std::string type = Upper(sc.type);
    const Listener close = [this] { DisablePopup(); };
    bool closable = true;
    if (type == OK_CANCEL) {
        OnShowPopup(sc.title, sc.content, close, OK_LABEL, close, CANCEL_LABEL);
    } else if (type == OK_ONLY_CAN_CLOSE) {
        OnShowPopup(sc.title, sc.content, close, OK_LABEL, nullptr, "");
    } else if (type == OK_ONLY_CANNOT_CLOSE) {
        Platform::Log::Error("A server box that cannot be closed: {} \"{}\"", sc.TypeName(), sc.title);
        closable = false;
        OnShowPopup(
            sc.title, sc.content, [] {}, OK_LABEL, nullptr, "");
    }
    if (btnClose) {
        btnClose->SetActive(closable);
    }
    if (!sc.action) {
        return;
    }
    const std::string actionType = Upper(sc.action->actionType);
    if (actionType == OPEN_URL) {
        // The address goes to the platform as it stands, never through a shell; it refuses what is not a web link.
        leftListeners.push_back([url = sc.action->data] {
            if (!Platform::Device::OpenUrl(url)) {
                Platform::Log::Warning("The server's link could not be opened");
            }
        });
    } else if (actionType == QUIT_APP) {
        leftListeners.push_back([] {
            if (QuitApp()) {
                QuitApp()();
            }
        });
    }
}

void NotifyFromServer::OnShowPopup(const std::string& title, const std::string& content, Listener actionBtnLeft,
                                   const std::string& textBtnLeft, Listener actionBtnRight,
                                   const std::string& textBtnRight) {
    if (btnLeft) {
        btnLeft->GetObject().SetActive(static_cast<bool>(actionBtnLeft));
    }
    if (btnRight) {
        btnRight->GetObject().SetActive(static_cast<bool>(actionBtnRight));
    }
    // A text longer than the box can show would be drawn whole, glyph by glyph, on every frame: only what can be read
    // at the box's smallest size is kept.
    if (txtTitle) {
        txtTitle->SetText(Cut(title, MAX_TITLE_CHARACTERS));
    }
    if (txtPopup) {
        txtPopup->SetText(Cut(content, MAX_CONTENT_CHARACTERS));
    }
    leftListeners.clear();
    rightListeners.clear();
    if (actionBtnLeft) {
        leftListeners.push_back(std::move(actionBtnLeft));
    }
    if (actionBtnRight) {
        rightListeners.push_back(std::move(actionBtnRight));
    }
    if (txtBtnLeft) {
        txtBtnLeft->SetText(textBtnLeft);
    }
    if (txtBtnRight) {
        txtBtnRight->SetText(textBtnRight);
    }
    Engine::Object& root = popupNotify ? *popupNotify : GetObject();
    if (!root.ActiveSelf()) {
        Brackwell::Runtime::PopUp::Show(root);
    }
    if (translateGroup) {
        translateGroup();
    }
}

void NotifyFromServer::DisablePopup() {
    Engine::Object& root = popupNotify ? *popupNotify : GetObject();
    if (root.ActiveSelf()) {
        Brackwell::Runtime::PopUp::Hide(root);
    }
}
