#pragma once

#include "engine/core/Ref.h"
#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tweens/Ease.h"
#include "engine/ui/ScrollView.h"
#include "framework/lists/SimpleListView.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

/// The kit that every ranked list of the game shares: a board turns its row records into list rows, a row view
/// shows one record with its rank, and a podium may show the first rows apart. A board derives from
/// `TopRankingListView`, asks for its rows in `RequestData`, puts them in `rankingInfos` in display order and calls
/// `OnDataLoaded`; row i shows rank i + 1.
namespace Tavimo::Runtime::Leaderboard {

using CustomListView::SimpleListView;

/// Sorts a board's rows in place.
template <class T>
class ILeaderBoardRankingStrategy {
public:
    virtual ~ILeaderBoardRankingStrategy() = default;
    virtual void Sort(std::vector<T>& participantInfos) = 0;
};

class ILeaderboard {
public:
    virtual ~ILeaderboard() = default;
    virtual void Ranking() = 0;
    virtual void OnDataLoaded() = 0;
};

/// The view of one row: `rank` is the row's index from 0, and every view shows it plus one.
template <class T>
class RankingElement : public Engine::Component, public CustomListView::SimpleCell::ICellView {
public:
    virtual void Setup(const T& participantInfo, int rank) = 0;
};

/// A list row: the record and its index in the board's rows.
template <class TParticipantInfo, class TRankingElement>
class RankingElementData : public CustomListView::SimpleCellData<TRankingElement> {
public:
    int RankID = 0;
    TParticipantInfo ParticipantInfo{};

protected:
    void Setup(TRankingElement* cellView) override {
        if (cellView) {
            cellView->Setup(ParticipantInfo, RankID);
        }
    }
};

/// The podium: cell r shows row r, for as many rows as the board puts there. Cells without a row keep what they
/// showed.
template <class T>
class TopRankingBoard : public Engine::Component {
public:
    virtual void Setup(const std::optional<std::vector<T>>& rankingInfos, int topRankAmount) {
        if (!rankingInfos) {
            return;
        }
        const int count =
            std::min({topRankAmount, static_cast<int>(rankingInfos->size()), static_cast<int>(topRankingCell.size())});
        for (int r = 0; r < count; ++r) {
            if (topRankingCell[r]) {
                topRankingCell[r]->Setup((*rankingInfos)[r], r);
            }
        }
    }

protected:
    /// In rank order: cell 0 shows rank 1.
    std::vector<Engine::Ref<RankingElement<T>>> topRankingCell;

    DESCRIBE(TopRankingBoard, (), (topRankingCell))
};

template <class TInfo>
class Leaderboard : public Engine::Component, public ILeaderboard {
public:
    /// Sorts the rows with the board's strategy, when it has one.
    void Ranking() override {
        if (rankingStrategy && rankingInfos) {
            rankingStrategy->Sort(*rankingInfos);
        }
    }
    const std::optional<std::vector<TInfo>>& RankingInfos() const { return rankingInfos; }

protected:
    virtual void InitListViewData() = 0;

    Engine::Ref<SimpleListView> listView;
    std::shared_ptr<ILeaderBoardRankingStrategy<TInfo>> rankingStrategy;
    /// The rows in display order; empty until the board has data.
    std::optional<std::vector<TInfo>> rankingInfos;

    DESCRIBE(Leaderboard, (), (listView))
};

/// How long a quick scroll over `rows` rows takes from normalized position `position` (1 the top, 0 the bottom), at
/// `perRow` seconds a row, never more than `MAX_SECONDS`.
struct QuickScroll {
    static constexpr float MAX_SECONDS = 5;

    static float ToTopSeconds(float position, int rows, float perRow) {
        return std::clamp((1 - position) * static_cast<float>(rows) * perRow, 0.0f, MAX_SECONDS);
    }
    static float ToBottomSeconds(float position, int rows, float perRow) {
        return std::clamp(position * static_cast<float>(rows) * perRow, 0.0f, MAX_SECONDS);
    }
};

/// A board over a list: the podium takes the first `TopRankAmount()` rows and the list the rest, each list row keeping
/// its true index. `TElementData` is a `RankingElementData` of the board's records.
template <class TParticipantInfo, class TElementData>
class TopRankingListView : public Leaderboard<TParticipantInfo> {
public:
    /// Rebuilds the rows from `rankingInfos` (or keeps the list's rows when there are none), lays the list out and
    /// scrolls it to the top.
    void OnDataLoaded() override {
        if (this->listView) {
            this->listView->GetObject().SetActive(false);
        }
        InitListViewData();
        if (this->listView) {
            this->listView->GetObject().SetActive(true);
            this->listView->Initialize();
        }
        ResetScrollView();
    }

    /// The normalized position of the list, 1 at the top; 1 while everything fits.
    float NormalizedPosition() const {
        if (!this->listView || this->listView->ScrollableSize() <= 0) {
            return 1;
        }
        return 1 - this->listView->Position() / this->listView->ScrollableSize();
    }

protected:
    /// The leading rows shown on the podium rather than in the list.
    virtual int TopRankAmount() const { return 3; }
    virtual void RequestData() = 0;

    void InitListViewData() override {
        if (topRankingBoard) {
            topRankingBoard->Setup(this->rankingInfos, TopRankAmount());
            topRankingBoard->GetObject().SetActive(true);
        }
        if (!this->rankingInfos || !this->listView) {
            return;
        }
        auto& data = this->listView->data;
        data.clear();
        const auto& rows = *this->rankingInfos;
        for (int index = TopRankAmount(); index < static_cast<int>(rows.size()); ++index) {
            auto row = std::make_shared<TElementData>();
            row->ParticipantInfo = rows[index];
            row->RankID = index;
            data.push_back(std::move(row));
        }
    }

    void ResetScrollView() {
        if (this->listView && this->listView->GetObject().ActiveInHierarchy()) {
            this->listView->SetPosition(0);
        }
    }
    void ShowLoading() {
        if (loadingBoard) {
            loadingBoard->SetActive(true);
        }
    }
    void HideLoading() {
        if (loadingBoard) {
            loadingBoard->SetActive(false);
        }
    }

    /// The quick-scroll buttons' moves, at `perRow` seconds a row; nothing before the board has rows.
    void QuickScrollToTop(float perRow) {
        if (!this->rankingInfos || !this->listView || this->listView->data.empty()) {
            return;
        }
        const float seconds =
            QuickScroll::ToTopSeconds(NormalizedPosition(), static_cast<int>(this->rankingInfos->size()), perRow);
        this->listView->JumpTo(0, Brackwell::Runtime::Lists::Align::Start, seconds, Engine::Ease::Linear);
    }
    void QuickScrollToBottom(float perRow) {
        if (!this->rankingInfos || !this->listView || this->listView->data.empty()) {
            return;
        }
        const float seconds =
            QuickScroll::ToBottomSeconds(NormalizedPosition(), static_cast<int>(this->rankingInfos->size()), perRow);
        this->listView->JumpTo(static_cast<int>(this->listView->data.size()) - 1, Brackwell::Runtime::Lists::Align::End,
                               seconds, Engine::Ease::Linear);
    }

    Engine::Ref<TopRankingBoard<TParticipantInfo>> topRankingBoard;
    Engine::Ref<Engine::Object> loadingBoard;

    DESCRIBE(TopRankingListView, (Leaderboard<TParticipantInfo>), (topRankingBoard, loadingBoard))
};

}  // namespace Tavimo::Runtime::Leaderboard
