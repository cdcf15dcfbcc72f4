#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "framework/singletons/Singleton.h"
#include "net/messages/CSMessageWaitLoginSuccess.h"
#include "net/messages/VMessage.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {
class Object;
}

namespace Veltra::Mosswork {

/// Builds the complete board of a level text, for a picture of it.
class IVeltraLevelController {
public:
    virtual ~IVeltraLevelController() = default;
    /// The board's object; throws when the text is no level.
    virtual Engine::Object& CreatePrefab(const std::string& levelTxt) = 0;
};

/// Takes pictures of levels that the server sends: builds each board off to the side under a camera of its own,
/// draws it once into a small picture and answers with the JPEG. Until a level builder registers, requests are
/// ignored.
class VeltraLevelController : public Singleton<VeltraLevelController> {
public:
    /// The camera's pose above a board built at the origin, and how far apart previews are built.
    static constexpr Engine::Vector3 CAMERA_POSITION{0, 15.5f, -7};
    static constexpr float CAMERA_PITCH_DEGREES = 60;
    static constexpr float CAMERA_SIZE = 4;
    static constexpr float PREVIEW_SPACING = 20;

    void SetLevelControler(IVeltraLevelController* provider) { iVeltraLevel = provider; }
    /// A builder that goes away takes its registration with it, and only its own.
    void Forget(const IVeltraLevelController* provider) {
        if (iVeltraLevel == provider) {
            iVeltraLevel = nullptr;
        }
    }
    /// Makes and sends one preview, within this call. Nothing is sent when no builder is registered or a step fails;
    /// every object made for it is gone afterwards.
    void ScreenShot(const std::string& levelTxt);
    int ScreenShotTime() const { return screenShotTime; }

private:
    IVeltraLevelController* iVeltraLevel = nullptr;
    int resWidth = 300;
    int resHeight = 300;
    int screenShotTime = 0;

    DESCRIBE(VeltraLevelController, (), (resWidth, resHeight))
};

/// The server asks for a picture of a level.
class SCGetLevelPreview : public Net::Message<SCGetLevelPreview, Net::SCMessage, "sc_get_level_preview"> {
public:
    std::string level_data;

    void OnData() override;

    DESCRIBE_MESSAGE(SCGetLevelPreview, (level_data))
};

}  // namespace Veltra::Mosswork

namespace Dunmarrow::Rivetfold {

/// The picture of a level, with the level text it was asked for, unchanged.
class CSLevelPreviewRsp
    : public Net::Message<CSLevelPreviewRsp, Net::CSMessageWaitLoginSuccess, "cs_level_preview_rsp"> {
public:
    std::string level_data;
    std::vector<uint8_t> image;

    DESCRIBE_MESSAGE(CSLevelPreviewRsp, (level_data, image))
};

}  // namespace Dunmarrow::Rivetfold
