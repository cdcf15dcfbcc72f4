/*
 * Walks the listed names in one coroutine and, for each, queues sprite prefetches and glyph
 * warm-ups to be carried out later. A name is tried first as a template, whose texts and labels
 * are both used, and then as a single image. A name that is neither is logged and passed over.
 */
#include "framework/popups/PopUpPrefetch.h"

#include "engine/assets/Assets.h"
#include "engine/templates/Template.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Warmup.h"
#include "platform/Log.h"

namespace Brackwell::Runtime {

namespace {

// A field of the wrong type counts as unwritten: a size given as the text "40" yields `otherwise`.
float Number(const boost::json::object& fields, std::string_view name, float otherwise) {
    const boost::json::value* field = fields.if_contains(name);
    return field && field->is_number() ? field->to_number<float>() : otherwise;
}

bool Flag(const boost::json::object& fields, std::string_view name, bool otherwise) {
    const boost::json::value* field = fields.if_contains(name);
    return field && field->is_bool() ? field->get_bool() : otherwise;
}

/// Rasterises, a little each frame, the glyphs of the popup's labels as their templates write them. A text set by
/// code is not known here and is drawn as it comes.
void WarmLabels(std::string_view popup) {
    for (const boost::json::object& fields : Engine::Templates::ComponentsOf(popup, "Label")) {
        const boost::json::value* text = fields.if_contains("text");
        if (!text || !text->is_string() || text->get_string().empty()) {
            continue;
        }
        // Unwritten fields keep a label's own defaults, which are the text style's.
        Engine::Text::TextStyle style;
        style.size = Number(fields, "fontSize", style.size);
        style.autoSize = Flag(fields, "autoSize", style.autoSize);
        style.minSize = Number(fields, "minSize", style.minSize);
        style.maxSize = Number(fields, "maxSize", style.maxSize);
        style.outlineWidth = Number(fields, "outlineWidth", style.outlineWidth);
        style.colorTags = Flag(fields, "colorTags", style.colorTags);
        // The job can run after this loop has moved on, so it owns copies of the words and the
        // style.
        Engine::UI::Warmup::Later(
            [words = std::string(text->get_string()), style] { Engine::UI::Label::Warm(words, style); });
    }
}

}  // namespace

void PopUpPrefetch::OnStart() {
    StartRoutine(Prefetch());
}

Engine::Routine PopUpPrefetch::Prefetch() {
    co_await Engine::Seconds(delay);
    for (const std::string& popup : popups) {
        // Caught separately for each name, so one broken template is logged and the rest are still
        // prepared.
        try {
            if (Engine::Assets::Find(popup, Engine::Assets::Kind::Template)) {
                Engine::UI::Sprite::PrefetchLater(Engine::Templates::TextsOf(popup));
                WarmLabels(popup);
            } else if (Engine::Assets::Find(popup, Engine::Assets::Kind::Image)) {
                Engine::UI::Sprite::PrefetchLater({popup});
            } else {
                Platform::Log::Error("PopUpPrefetch: there is no template or picture called \"{}\"", popup);
            }
        } catch (const std::exception& error) {
            Platform::Log::Exception(error);
        }
        // Reached after a failure too, so no two names are handled in the same frame.
        co_await Engine::NextFrame();
    }
}

}  // namespace Brackwell::Runtime
