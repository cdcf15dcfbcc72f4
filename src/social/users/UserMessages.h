#pragma once

#include "framework/signals/ISignal.h"
#include "net/messages/CSMessageWaitLoginSuccess.h"
#include "net/messages/VMessage.h"
#include "social/clans/TeamData.h"

namespace Tavimo::Runtime::Social {

using UserBasicInfo = Veltra::Mosswork::Team::UserBasicInfo;

/// Asks for the public face of the player `code`; the answer is an "sc_user_basic_info".
class CsUserBasicInfo : public Net::Message<CsUserBasicInfo, Net::CSMessageWaitLoginSuccess, "cs_user_basic_info"> {
public:
    int code = 0;

    CsUserBasicInfo() = default;
    explicit CsUserBasicInfo(int code) : code(code) {}

    DESCRIBE_MESSAGE(CsUserBasicInfo, (code))
};

/// Raised by every "sc_user_basic_info".
struct UserBasicInfoSignal : ISignal {
    UserBasicInfo info;
};

class ScUserBasicInfo : public Net::Message<ScUserBasicInfo, Net::SCMessage, "sc_user_basic_info"> {
public:
    UserBasicInfo userInfo;

    void OnData() override;

    DESCRIBE_MESSAGE(ScUserBasicInfo, (userInfo))
};

}  // namespace Tavimo::Runtime::Social
