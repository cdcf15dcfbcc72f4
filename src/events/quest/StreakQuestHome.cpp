/*
 * Drives the quest's home screen button and the popups from the offer to the running quest. The
 * button redraws from the stored record on each OnUpdateData and opens the popup that fits the
 * state. From START the path runs through StartStreakQuestPopUp, which gathers 99 others and
 * writes the start, to the intro animation and then to EventStreakQuestPopUp. The popups follow
 * one another through the completion of Hide, so one is gone before the next opens. Countdown
 * listeners are added in OnEnable and taken off in OnDisable.
 */
#include "events/quest/StreakQuestHome.h"

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Label.h"
#include "events/quest/EventStreakQuestPopUp.h"
#include "events/quest/StageAnimation.h"
#include "events/quest/StreakQuestDataController.h"
#include "framework/audio/IVibration.h"
#include "framework/popups/PopUp.h"
#include "framework/services/Service.h"
#include "framework/widgets/NumberText.h"
#include "home/profile/ProfilePreview.h"
#include "net/connection/NetMonobehavior.h"
#include "rewards/effects/EffectHelper.h"
#include "rewards/time/MonoCountdown.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Tavimo::Runtime::StreakQuest {
namespace {

using Brackwell::Runtime::PopUp;

// Shows the default popup of the type and returns it, or returns null when there is none to show.
template <class T>
T* OpenPopUp() {
    T* popUp = PopUp::GetDefault<T>(true);
    if (popUp) {
        Brackwell::Runtime::DoShow(*popUp);
    }
    return popUp;
}

// Keeps the order of the infos; the record stores only these codes, and the profiles are loaded
// from them again later.
std::vector<int> CodesOf(const PlayerInfos& infos) {
    std::vector<int> codes;
    for (const PlayerInfo& info : infos) {
        codes.push_back(info.userCode);
    }
    return codes;
}

}  // namespace

// Calls exactly one of the two callbacks, before it returns.
void StreakQuestOpenButton::CheckAvailable(std::function<void()> onAvailable, std::function<void()> onUnavailable) {
    if (Available()) {
        onAvailable();
    } else {
        onUnavailable();
    }
}

bool StreakQuestOpenButton::Available() const {
    return StreakQuestDataController::IsQuestAvailable();
}

// The label and the countdown take turns: this shows the label and hides the countdown, and
// SetCountDown does the reverse. Each reference is checked by itself, so a button with only one of
// them still works.
void StreakQuestOpenButton::SetText(const std::string& s) {
    if (monoCountdown) {
        monoCountdown->GetObject().SetActive(false);
    }
    if (text) {
        text->GetObject().SetActive(true);
        text->SetText(s);
    }
}

void StreakQuestOpenButton::SetCountDown(const Platform::DateTime& time) {
    if (text) {
        text->GetObject().SetActive(false);
    }
    if (monoCountdown) {
        monoCountdown->GetObject().SetActive(true);
        monoCountdown->SetupTargetTime(std::make_shared<TimeUtility::CustomTargetTime>(time));
    }
}

void StreakQuestOpenButton::OnEnable() {
    StreakQuestDataController::OnUpdateData.Subscribe(*this, [this] { SetUpVisual(); });
    if (monoCountdown) {
        // When a wait runs out, FetchData can move the record to START, and the notice it raises
        // redraws the button.
        monoCountdown->RegistryExpireTime(*this, [] { StreakQuestDataController::FetchData(); });
    }
    SetUpVisual();
}

void StreakQuestOpenButton::OnDisable() {
    StreakQuestDataController::OnUpdateData.Unsubscribe(*this);
    if (monoCountdown) {
        monoCountdown->UnRegistryExpireTime(*this);
    }
}

void StreakQuestOpenButton::SetUpVisual() {
    StreakQuestGameData data = StreakQuestDataController::Data();
    switch (data.eventState) {
    case StreakQuestState::WAIT:
        SetCountDown(data.timeStartAgain.ToDateTime());
        return;
    case StreakQuestState::START:
        SetText("START");
        return;
    case StreakQuestState::INPROGRESS:
        // The end time changes only the label. The state stays INPROGRESS, so a tap on "FINISHED"
        // still opens the quest popup. An end time equal to now already counts as finished.
        if (data.endEventTime.ToDateTime() <= Platform::Clock::UtcNow()) {
            SetText("FINISHED");
        } else {
            SetCountDown(data.endEventTime.ToDateTime());
        }
        return;
    case StreakQuestState::BLOCK:
        GetObject().SetActive(false);
        return;
    }
    throw std::out_of_range("the streak quest's record holds an unknown state");
}

void StreakQuestOpenButton::OnClick() {
    // The flag is shared by the whole class, so it is cleared before any popup opens.
    StreakQuestPlayButton::isPlaying = false;
    switch (StreakQuestDataController::Data().eventState) {
    case StreakQuestState::WAIT:
        OpenPopUp<WaitStreakQuestPopUp>();
        return;
    case StreakQuestState::START:
        OpenPopUp<StartStreakQuestPopUp>();
        return;
    case StreakQuestState::INPROGRESS:
        OpenPopUp<EventStreakQuestPopUp>();
        return;
    case StreakQuestState::BLOCK:
        return;
    }
}

void StreakQuestManager::OnEnable() {
    StreakQuestDataController::FetchData();
}

IQuestData& StartStreakQuestPopUp::Source() {
    // The device's source is used only when no server is configured and that source is set; in
    // every other case questData answers.
    return Net::NetMonobehavior::Configured() || !offlineQuestData ? *questData : *offlineQuestData;
}

void StartStreakQuestPopUp::OnEnable() {
    if (monoCountdown) {
        // Past the milestone the offer is out of date, so the popup hides itself.
        monoCountdown->RegistryExpireTime(*this, [this] { PopUp::Hide(GetObject()); });
        monoCountdown->SetupTargetTime(
            std::make_shared<TimeUtility::CustomTargetTime>(StreakQuestGameData::NextDailyMilestone()));
    }
    DrawParticipants();
}

void StartStreakQuestPopUp::OnDisable() {
    playerInfoLoader.StopAllReceived();
    if (monoCountdown) {
        monoCountdown->UnRegistryExpireTime(*this);
    }
    // Lets the start button work again at the next showing.
    hasClick = false;
}

// Gets the 99 others from the first place that has them: those already loaded in this popup, the
// codes saved in the record, or a new draw. A new draw saves its codes, so reopening the popup
// shows the same group.
void StartStreakQuestPopUp::DrawParticipants() {
    if (isLoadCompleted && static_cast<int>(participants.size()) == JOINER_AMOUNT - 1) {
        return;
    }
    StreakQuestGameData data = StreakQuestDataController::Data();
    // The local copy is set as well as the record, because the size check below reads the copy and
    // needs a list to be there.
    if (!data.participantCodes) {
        StreakQuestDataController::SetParticipantCodes({});
        data.participantCodes = std::vector<int>{};
    }
    // Any other number of codes, such as the empty list left by FinishQuest, leads to a new draw.
    if (static_cast<int>(data.participantCodes->size()) == JOINER_AMOUNT - 1) {
        playerInfoLoader.Load(*data.participantCodes, [this](const PlayerInfos& infos) {
            participants = infos;
            isLoadCompleted = true;
        });
        return;
    }
    Source().GetPlayerInfos(JOINER_AMOUNT - 1,
                            [this, alive = Engine::Ref<Engine::Component>(this)](const PlayerInfos& infos) {
                                // The answer may arrive after the popup is gone; nothing of it may
                                // be touched then.
                                if (!alive) {
                                    return;
                                }
                                participants = infos;
                                StreakQuestDataController::SetParticipantCodes(CodesOf(infos));
                                isLoadCompleted = true;
                            });
}

// Accepts one click per showing, so a second tap during the wait or the hiding can't start the
// quest twice.
void StartStreakQuestPopUp::OnClick() {
    if (hasClick) {
        return;
    }
    hasClick = true;
    StartRoutine(StartWhenLoaded());
}

// A click may come before the others are loaded. The routine holds it until they are, since
// StartQuest takes its codes from participants.
Engine::Routine StartStreakQuestPopUp::StartWhenLoaded() {
    co_await Engine::Until([this] { return isLoadCompleted; });
    PopUp::Hide(GetObject()).OnComplete([this] { StartQuest(); });
}

void StartStreakQuestPopUp::StartQuest() {
    // The start is stored before the intro is fetched, so the quest runs even when there is no
    // intro to show.
    StreakQuestDataController::StartQuest(CodesOf(participants));
    auto* intro = PopUp::GetDefault<IntroStreakQuestPopUp>(true);
    if (!intro) {
        return;
    }
    // The group gets its previews first, because Setup then acts on them through ShowAll. The
    // animation waits until the popup is fully shown, and the Ref covers an intro that goes away
    // before that.
    intro->SetupPreviewGroup(participants);
    intro->Setup();
    Brackwell::Runtime::DoShow(*intro).OnComplete([intro = Engine::Ref<IntroStreakQuestPopUp>(intro)] {
        if (intro) {
            intro->ShowAnimation();
        }
    });
}

void IntroStreakQuestPopUp::Setup() {
    if (previewGroup) {
        previewGroup->ShowAll(false);
    }
    if (countText) {
        countText->SetText("0");
    }
}

void IntroStreakQuestPopUp::SetupPreviewGroup(const PlayerInfos& joiners) {
    if (previewGroup) {
        previewGroup->SetupPreview(joiners);
    }
}

// Builds one sequence in which the avatars appear one after another, faster and faster. With the
// default values the gaps run 0.2, 0.18, 0.16 and so on down to 0.04 seconds. Three avatars give a
// totalTime of 0.54, and the first appears after 0.45 seconds, the delay of 0.25 plus its gap.
void IntroStreakQuestPopUp::AppearAnimation(float& totalTime) {
    totalTime = 0;
    if (!previewGroup) {
        return;
    }
    std::vector<Engine::Transform*> avatars;
    for (ProfilePreview* preview : previewGroup->activePreviews) {
        avatars.push_back(&preview->GetTransform());
    }
    // Added last because the loop below runs backwards, which makes the player's avatar the first
    // to appear.
    if (previewGroup->MainProfilePreview()) {
        avatars.push_back(&previewGroup->MainProfilePreview()->GetTransform());
    }
    Engine::Sequence appear;
    appear.SetTarget(*this);
    appear.AppendInterval(delayAppear);
    float gap = showInterval;
    float grow = showDuration;
    for (auto avatar = avatars.rbegin(); avatar != avatars.rend(); ++avatar) {
        Engine::Transform& one = **avatar;
        // The full size has to be read before the avatar is shrunk to a fiftieth of it; the tween
        // grows back to this value.
        const Engine::Vector3 scale = one.LocalScale();
        one.GetObject().SetActive(false);
        one.SetLocalScale(scale * 0.02f);
        totalTime += gap;
        appear.AppendInterval(gap);
        // Runs later, when the sequence gets here, so scale and grow are captured by value; grow
        // has moved on for the next avatar by then. The avatar may be gone too, hence the Ref.
        appear.AppendCallback([this, target = Engine::Ref<Engine::Transform>(&one), scale, grow] {
            if (!target) {
                return;
            }
            Brackwell::Runtime::Service<Brackwell::Runtime::IVibration>::Impl().Light();
            target->GetObject().SetActive(true);
            Engine::Tweens::Scale(*target, scale, grow).SetEase(ease).SetTarget(*this);
        });
        // Both times shrink by a fixed step and stop at their minimum, so they can't reach zero or
        // go negative with the default values.
        grow = std::max(minDuration, grow - subDuration);
        gap = std::max(minInterval, gap - subInterval);
    }
}

void IntroStreakQuestPopUp::DoCount(float duration) {
    if (!countText) {
        return;
    }
    // Shared by the getter and the setter, which outlive this call; a plain local would be gone
    // when the tween runs. The label shows the rounded value, 42 for 41.6.
    auto value = std::make_shared<float>(0.0f);
    Engine::Tweens::To([value] { return *value; },
                       [label = countText, value](float v) {
                           *value = v;
                           if (label) {
                               label->SetText(Brackwell::Runtime::GroupedNumber(static_cast<int>(std::lround(v))));
                           }
                       },
                       static_cast<float>(EventStreakQuestPopUp::JOINER_AMOUNT), duration)
        .SetEase(Engine::Ease::InCirc)
        .SetTarget(*this)
        .OnComplete([label = countText] {
            if (label) {
                Presenter::RewardEffector::EffectHelper::BlinkImpactEffect(label->GetTransform(), 1);
            }
        });
}

// AppearAnimation has to come first, because it fills in the duration that the counter runs for.
// Without a preview group that duration is 0.
void IntroStreakQuestPopUp::ShowAnimation() {
    float total = 0;
    AppearAnimation(total);
    DoCount(total);
}

void IntroStreakQuestPopUp::OnStartEvent() {
    // The callback captures nothing, so it doesn't depend on this popup still being there.
    PopUp::Hide(GetObject()).OnComplete([] { OpenPopUp<EventStreakQuestPopUp>(); });
}

void IntroStreakQuestPopUp::OnDisable() {
    // Reaches the tweens above because each sets this popup as its target. An avatar left half
    // grown would otherwise have its small scale taken as the full size by a later
    // AppearAnimation.
    Engine::Tweens::Complete(*this);
}

void WaitStreakQuestPopUp::OnEnable() {
    if (monoCountdown) {
        // Only hides the popup; the record's move to START is left to FetchData.
        monoCountdown->RegistryExpireTime(*this, [this] { PopUp::Hide(GetObject()); });
        monoCountdown->SetupTargetTime(std::make_shared<TimeUtility::CustomTargetTime>(
            StreakQuestDataController::Data().timeStartAgain.ToDateTime()));
    }
}

void WaitStreakQuestPopUp::OnDisable() {
    if (monoCountdown) {
        monoCountdown->UnRegistryExpireTime(*this);
    }
}

}  // namespace Tavimo::Runtime::StreakQuest
