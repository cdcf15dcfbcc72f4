#pragma once

#include "home/profile/NamePresenter.h"

namespace Tavimo::Runtime::Clan::Chat {

/// The table of the clan chat's name pools: which clan presenter writes which name style.
struct ClanNamePresenterAttribute {};

/// A chat member's name in the normal style.
class ClanNormalNamePresenter : public UI::ProfilePresent::NormalNamePresenter {
    DESCRIBE(ClanNormalNamePresenter, (UI::ProfilePresent::NormalNamePresenter), ())
};

/// A chat member's name in the golden style.
class ClanGoldenNamePresenter : public UI::ProfilePresent::GoldenNamePresenter {
    DESCRIBE(ClanGoldenNamePresenter, (UI::ProfilePresent::GoldenNamePresenter), ())
};

/// The names on chat lines.
class ClanChatMessageNamePool
    : public UI::ProfilePresent::MonoNamePool<ClanNamePresenterAttribute, ClanChatMessageNamePool> {
    DESCRIBE(ClanChatMessageNamePool, (UI::ProfilePresent::NamePool<ClanNamePresenterAttribute>), ())
};

/// The names on lives requests and join requests.
class ClanHelpMessageNamePool
    : public UI::ProfilePresent::MonoNamePool<ClanNamePresenterAttribute, ClanHelpMessageNamePool> {
    DESCRIBE(ClanHelpMessageNamePool, (UI::ProfilePresent::NamePool<ClanNamePresenterAttribute>), ())
};

class ClanChatNamePoolStrategy : public UI::ProfilePresent::INamePoolStrategy {
public:
    const UI::ProfilePresent::INamePool* Pool() const override { return ClanChatMessageNamePool::Instance(); }

    DESCRIBE(ClanChatNamePoolStrategy, (UI::ProfilePresent::INamePoolStrategy), ())
};

class ClanHelpNamePoolStrategy : public UI::ProfilePresent::INamePoolStrategy {
public:
    const UI::ProfilePresent::INamePool* Pool() const override { return ClanHelpMessageNamePool::Instance(); }

    DESCRIBE(ClanHelpNamePoolStrategy, (UI::ProfilePresent::INamePoolStrategy), ())
};

/// Registers the pools, presenters and strategies, and fills the clan table.
void RegisterClanNamePools();

}  // namespace Tavimo::Runtime::Clan::Chat
