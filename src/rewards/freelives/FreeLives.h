#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/signals/Handlers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "framework/lists/SimpleListView.h"
#include "framework/popups/IPopUp.h"
#include "framework/signals/ISignal.h"
#include "home/profile/ProfilePreview.h"
#include "net/messages/CSMessageWaitLoginSuccess.h"
#include "net/messages/VMessage.h"
#include "social/clans/TeamData.h"

#include <memory>
#include <vector>

/// The lives that clan mates sent, as the server keeps them for the player.
namespace Veltra::Mosswork::Team {

/// Asks for the list; answered with `SCFreeLivesData`.
class CSFreeLivesData : public ::Net::Message<CSFreeLivesData, ::Net::CSMessageWaitLoginSuccess, "cs_free_lives_data"> {
public:
    DESCRIBE_MESSAGE(CSFreeLivesData, ())
};

/// Takes the life that `player_code` sent; sent with a reply handle, whose verdict says whether it was there.
class CSGetFreeLive : public ::Net::Message<CSGetFreeLive, ::Net::CSMessageWaitLoginSuccess, "cs_free_live"> {
public:
    CSGetFreeLive() = default;
    explicit CSGetFreeLive(int playerCode) : player_code(playerCode) {}
    int player_code = 0;
    DESCRIBE_MESSAGE(CSGetFreeLive, (player_code))
};

/// The whole list, which replaces the one held.
class SCFreeLivesData : public ::Net::Message<SCFreeLivesData, ::Net::SCMessage, "sc_free_lives_data"> {
public:
    std::vector<FreeLiveRowData> data;
    void OnData() override;
    DESCRIBE_MESSAGE(SCFreeLivesData, (data))
};

}  // namespace Veltra::Mosswork::Team

namespace HeartSystem {

using Veltra::Mosswork::Team::FreeLiveRowData;

/// The list changed; every view of it shows `Data`.
struct FreeLivesDataSignal : Tavimo::Runtime::ISignal {
    std::vector<FreeLiveRowData> Data;
};

/// The lives waiting for the player, for the process: empty until the server's first answer.
class FreeLivesDataManager {
public:
    static const std::vector<FreeLiveRowData>& Data() { return data; }
    static void UpdateData(std::vector<FreeLiveRowData> newData);
    /// Removes the first row equal to `row`; only when there was one are the views told.
    static void Remove(const FreeLiveRowData& row);

private:
    static inline std::vector<FreeLiveRowData> data;
};

/// Asks the server for the list once a session is active after it is enabled, and again each time the app comes
/// back to the foreground.
class FreeLivesDataUpdater : public Engine::Component {
protected:
    void OnEnable() override;
    void OnPause(bool paused) override;

    DESCRIBE(FreeLivesDataUpdater, (), ())
};

class FreeLivesItemView;

/// One row of the popup: a life, and whether it is being taken.
class FreeLivesItemData : public Tavimo::Runtime::Leaderboard::CustomListView::SimpleCellData<FreeLivesItemView>,
                          public std::enable_shared_from_this<FreeLivesItemData> {
public:
    enum class State { None = 0, Requesting = 1, Requested = 2 };

    explicit FreeLivesItemData(FreeLiveRowData row) : RowData(std::move(row)) {}

    FreeLiveRowData RowData;
    State CurrentState = State::None;

protected:
    void Setup(FreeLivesItemView* view) override;
};

/// The row view. Its button takes the life: one request a row at a time, none while the lives are full or infinite.
/// The row holds off input until the server answers; an answer that does not come within the reply's time-out is
/// taken as a refusal, so that the row can be tapped again.
class FreeLivesItemView : public Engine::Component,
                          public Tavimo::Runtime::Leaderboard::CustomListView::SimpleCell::ICellView {
public:
    /// Seconds after which an unanswered request counts as refused, as long as a reply handle waits.
    static constexpr float ANSWER_SECONDS = 5;

    void SetData(std::shared_ptr<FreeLivesItemData> item);
    void Add();

    static void Take(const std::shared_ptr<FreeLivesItemData>& item, Engine::UI::CanvasGroup* group);

private:
    Engine::Ref<Tavimo::Runtime::UI::ProfilePresent::NameProfile> nameProfile;
    Engine::Ref<Engine::UI::CanvasGroup> canvasGroup;
    std::shared_ptr<FreeLivesItemData> itemData;
    int helperCode = 0;

    DESCRIBE(FreeLivesItemView, (), (nameProfile, canvasGroup, Add))
};

/// The popup of the lives waiting, one row each; it follows the list while open and closes once the last is taken.
class UIFreeLives : public Engine::Component, public Brackwell::Runtime::IPopUp {
public:
    static constexpr const char* PATH = "UIFreeLives";

    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;

private:
    void Show(const std::vector<FreeLiveRowData>& rows);

    bool started = false;

    Engine::Ref<Engine::UI::Label> totalLivesText;
    Engine::Ref<Tavimo::Runtime::Leaderboard::CustomListView::SimpleListView> advanceScrollView;

    DESCRIBE(UIFreeLives, (), (totalLivesText, advanceScrollView))
};

/// The badge with the number of lives waiting; hidden while there are none.
class FreeLivesCountDisplay : public Engine::Component {
public:
    void OnCreate() override;

private:
    void Show(size_t count);

    Engine::Ref<Engine::Object> badge;
    Engine::Ref<Engine::UI::Label> countText;

    DESCRIBE(FreeLivesCountDisplay, (), (badge, countText))
};

void RegisterFreeLives();

}  // namespace HeartSystem
