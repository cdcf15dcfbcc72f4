#include "engine/text/Shaper.h"

#include "engine/text/FontFace.h"

#include <hb-ot.h>
#include <hb.h>

#include <algorithm>
#include <array>
#include <span>

namespace Engine::Text {

namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;
/// The longest word the table keeps, in code points and in glyphs; how many words it keeps, in pairs of slots that a
/// word may take either of.
constexpr size_t WORD_LENGTH = 16;
constexpr size_t WORD_PAIRS = 256;

/// Characters that take the face of the run around them rather than starting a run of their own.
bool JoinsRun(char32_t codepoint) {
    return codepoint == U' ' || codepoint == 0x00A0 || (codepoint >= 0x0300 && codepoint <= 0x036F) ||
           codepoint == 0x200D || (codepoint >= 0xFE00 && codepoint <= 0xFE0F);
}

/// Letters and digits: nothing of them reaches across a space beside them.
bool LetterOrDigit(char32_t codepoint) {
    if (codepoint < 0x80) {
        return (codepoint >= U'0' && codepoint <= U'9') || ((codepoint | 0x20) >= U'a' && (codepoint | 0x20) <= U'z');
    }
    switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), codepoint)) {
    case HB_UNICODE_GENERAL_CATEGORY_LOWERCASE_LETTER:
    case HB_UNICODE_GENERAL_CATEGORY_MODIFIER_LETTER:
    case HB_UNICODE_GENERAL_CATEGORY_OTHER_LETTER:
    case HB_UNICODE_GENERAL_CATEGORY_TITLECASE_LETTER:
    case HB_UNICODE_GENERAL_CATEGORY_UPPERCASE_LETTER:
    case HB_UNICODE_GENERAL_CATEGORY_DECIMAL_NUMBER:
    case HB_UNICODE_GENERAL_CATEGORY_LETTER_NUMBER:
    case HB_UNICODE_GENERAL_CATEGORY_OTHER_NUMBER:
        return true;
    default:
        return false;
    }
}

/// Whether a run may be cut between `before` and `after` in a face whose space stands alone: between a space and a
/// letter or digit on either side of it.
bool WordEdge(char32_t before, char32_t after) {
    return (before == U' ' && LetterOrDigit(after)) || (after == U' ' && LetterOrDigit(before));
}

bool AsciiDigit(char32_t codepoint) {
    return codepoint >= U'0' && codepoint <= U'9';
}

/// Shapers apply a face's fraction features only to the digits around this slash.
constexpr char32_t FRACTION_SLASH = 0x2044;
constexpr std::array<hb_tag_t, 3> FRACTION_FEATURES{HB_TAG('f', 'r', 'a', 'c'), HB_TAG('n', 'u', 'm', 'r'),
                                                    HB_TAG('d', 'n', 'o', 'm')};

/// The lookups of `table` that the fraction features use, under any script and language.
void FractionLookups(hb_face_t* face, hb_tag_t table, hb_set_t* lookups) {
    const unsigned features = hb_ot_layout_table_get_feature_tags(face, table, 0, nullptr, nullptr);
    for (unsigned feature = 0; feature < features; ++feature) {
        hb_tag_t tag = 0;
        unsigned one = 1;
        hb_ot_layout_table_get_feature_tags(face, table, feature, &one, &tag);
        if (std::find(FRACTION_FEATURES.begin(), FRACTION_FEATURES.end(), tag) == FRACTION_FEATURES.end()) {
            continue;
        }
        std::array<unsigned, 64> indices{};
        for (unsigned start = 0;;) {
            unsigned count = indices.size();
            hb_ot_layout_feature_get_lookups(face, table, feature, start, &count, indices.data());
            for (unsigned index = 0; index < count; ++index) {
                hb_set_add(lookups, indices[index]);
            }
            if (count < indices.size()) {
                break;
            }
            start += count;
        }
    }
}

bool HasTable(hb_face_t* face, hb_tag_t tag) {
    hb_blob_t* blob = hb_face_reference_table(face, tag);
    const bool present = hb_blob_get_length(blob) > 0;
    hb_blob_destroy(blob);
    return present;
}

}  // namespace

/// How a face shapes runs of one script, direction and language.
struct Shaper::Plan {
    struct Release {
        void operator()(hb_shape_plan_t* plan) const { hb_shape_plan_destroy(plan); }
    };

    int face = 0;
    hb_segment_properties_t properties{};
    std::unique_ptr<hb_shape_plan_t, Release> plan;
    /// Whether none of the plan's lookups (nor a kerning or shaping table that lookups do not describe) involves the
    /// space, so that words shaped apart come out as they would together.
    bool spaceAlone = false;
    /// The same for the ASCII digits, leaving out the fraction features, which apply only around a fraction slash:
    /// a number away from one shapes digit by digit as it does whole.
    bool digitsAlone = false;
};

/// A word kept with its glyphs, whose clusters count from the word's first byte. Fixed in size, so that a word
/// taking a slot over reuses its room.
struct Shaper::Word {
    uint64_t hash = 0;
    /// The plan it was shaped by; none while the slot is empty.
    size_t plan = SIZE_MAX;
    uint64_t used = 0;
    size_t length = 0;
    std::array<char32_t, WORD_LENGTH> text{};
    size_t glyphCount = 0;
    std::array<ShapedGlyph, WORD_LENGTH> glyphs{};
};

char32_t DecodeUtf8(std::string_view text, size_t& at) {
    auto byte = [&](size_t index) { return static_cast<unsigned char>(text[index]); };
    unsigned lead = byte(at);
    int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || at + length > text.size()) {
        ++at;
        return REPLACEMENT;
    }
    char32_t codepoint = length == 1 ? lead : lead & (0x7F >> length);
    for (int index = 1; index < length; ++index) {
        unsigned next = byte(at + index);
        if ((next & 0xC0) != 0x80) {
            ++at;
            return REPLACEMENT;
        }
        codepoint = codepoint << 6 | (next & 0x3F);
    }
    static constexpr char32_t SMALLEST[] = {0, 0, 0x80, 0x800, 0x10000};
    at += length;
    bool valid = codepoint >= SMALLEST[length] && codepoint <= 0x10FFFF && (codepoint < 0xD800 || codepoint > 0xDFFF);
    return valid ? codepoint : REPLACEMENT;
}

Shaper::Shaper(Font font) : font(std::move(font)) {}

Shaper::~Shaper() = default;
Shaper::Shaper(Shaper&&) noexcept = default;
Shaper& Shaper::operator=(Shaper&&) noexcept = default;

void Shaper::BufferRelease::operator()(hb_buffer_t* buffer) const {
    hb_buffer_destroy(buffer);
}

std::vector<ShapedGlyph> Shaper::Shape(std::string_view text) const {
    std::vector<ShapedGlyph> glyphs;
    Shape(text, glyphs);
    return glyphs;
}

int Shaper::FaceOf(char32_t codepoint) const {
    if (codepoint >= asciiFaces.size()) {
        return font.FaceFor(codepoint);
    }
    signed char& known = asciiFaces[codepoint];
    if (known < 0) {
        known = static_cast<signed char>(font.FaceFor(codepoint));
    }
    return known;
}

size_t Shaper::PlanFor(int face, const hb_segment_properties_t& properties) const {
    for (size_t index = 0; index < plans.size(); ++index) {
        if (plans[index].face == face && hb_segment_properties_equal(&plans[index].properties, &properties)) {
            return index;
        }
    }
    hb_font_t* shaping = font.Face(face).shaping;
    hb_face_t* shapingFace = hb_font_get_face(shaping);
    Plan& made = plans.emplace_back();
    made.face = face;
    made.properties = properties;
    made.plan.reset(hb_shape_plan_create_cached(shapingFace, &properties, nullptr, 0, nullptr));
    hb_codepoint_t space = 0;
    bool tablesAlone = true;
    for (hb_tag_t other : {HB_TAG('k', 'e', 'r', 'n'), HB_TAG('k', 'e', 'r', 'x'), HB_TAG('m', 'o', 'r', 'x'),
                           HB_TAG('m', 'o', 'r', 't')}) {
        tablesAlone = tablesAlone && !HasTable(shapingFace, other);
    }
    bool spaceAlone = tablesAlone && hb_font_get_nominal_glyph(shaping, U' ', &space);
    hb_set_t* digits = hb_set_create();
    bool digitsAlone = tablesAlone;
    for (char32_t digit = U'0'; digitsAlone && digit <= U'9'; ++digit) {
        hb_codepoint_t glyph = 0;
        digitsAlone = hb_font_get_nominal_glyph(shaping, digit, &glyph);
        hb_set_add(digits, glyph);
    }
    hb_set_t* lookups = hb_set_create();
    hb_set_t* fractions = hb_set_create();
    std::array<hb_set_t*, 4> glyphs{hb_set_create(), hb_set_create(), hb_set_create(), hb_set_create()};
    for (hb_tag_t table : {HB_OT_TAG_GSUB, HB_OT_TAG_GPOS}) {
        hb_set_clear(lookups);
        hb_set_clear(fractions);
        if (tablesAlone) {
            hb_ot_shape_plan_collect_lookups(made.plan.get(), table, lookups);
            FractionLookups(shapingFace, table, fractions);
        }
        for (hb_codepoint_t lookup = HB_SET_VALUE_INVALID;
             (spaceAlone || digitsAlone) && hb_set_next(lookups, &lookup);) {
            for (hb_set_t* set : glyphs) {
                hb_set_clear(set);
            }
            hb_ot_layout_lookup_collect_glyphs(shapingFace, table, lookup, glyphs[0], glyphs[1], glyphs[2], glyphs[3]);
            spaceAlone = spaceAlone && std::none_of(glyphs.begin(), glyphs.end(),
                                                    [&](hb_set_t* set) { return hb_set_has(set, space); });
            if (digitsAlone && !hb_set_has(fractions, lookup)) {
                digitsAlone = std::none_of(glyphs.begin(), glyphs.end(), [&](hb_set_t* set) {
                    hb_set_intersect(set, digits);
                    return !hb_set_is_empty(set);
                });
            }
        }
    }
    for (hb_set_t* set : glyphs) {
        hb_set_destroy(set);
    }
    hb_set_destroy(fractions);
    hb_set_destroy(lookups);
    hb_set_destroy(digits);
    made.spaceAlone = spaceAlone;
    made.digitsAlone = digitsAlone;
    return plans.size() - 1;
}

namespace {

/// The script, direction and language of `codepoints`, as HarfBuzz guesses them for a buffer of them: the script of
/// the first one that has a script of its own, that script's direction, and the language of the locale.
hb_segment_properties_t GuessProperties(std::span<const char32_t> codepoints) {
    hb_segment_properties_t properties{};
    properties.script = HB_SCRIPT_INVALID;
    hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
    for (const char32_t codepoint : codepoints) {
        if (codepoint < 0x80) {
            if ((codepoint | 0x20) >= U'a' && (codepoint | 0x20) <= U'z') {
                properties.script = HB_SCRIPT_LATIN;
                break;
            }
            continue;  // the rest of ASCII is common to every script
        }
        const hb_script_t script = hb_unicode_script(unicode, codepoint);
        if (script != HB_SCRIPT_COMMON && script != HB_SCRIPT_INHERITED && script != HB_SCRIPT_UNKNOWN) {
            properties.script = script;
            break;
        }
    }
    properties.direction = hb_script_get_horizontal_direction(properties.script);
    if (properties.direction == HB_DIRECTION_INVALID) {
        properties.direction = HB_DIRECTION_LTR;
    }
    properties.language = hb_language_get_default();
    return properties;
}

}  // namespace

void Shaper::Fill(size_t first, size_t end, uint32_t base) const {
    // Clearing keeps the buffer's room.
    hb_buffer_clear_contents(buffer.get());
    // Code points, not the raw bytes, so that bad UTF-8 shapes as U+FFFD; clusters still count bytes.
    for (size_t index = first; index < end; ++index) {
        hb_buffer_add(buffer.get(), codepoints[index], clusters[index] - base);
    }
    hb_buffer_set_content_type(buffer.get(), HB_BUFFER_CONTENT_TYPE_UNICODE);
}

void Shaper::ShapeFilled(size_t plan, uint32_t base, std::vector<ShapedGlyph>& glyphs) const {
    ++shapings;
    const Plan& shaping = plans[plan];
    const Detail::FontFace& face = font.Face(shaping.face);
    hb_shape_plan_execute(shaping.plan.get(), face.shaping, buffer.get(), nullptr, 0);
    unsigned count = 0;
    hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), &count);
    float em = 1 / face.unitsPerEm;
    for (unsigned index = 0; index < count; ++index) {
        glyphs.push_back({shaping.face, infos[index].codepoint, infos[index].cluster + base,
                          Vector2{positions[index].x_offset, positions[index].y_offset} * em,
                          static_cast<float>(positions[index].x_advance) * em});
    }
}

void Shaper::ShapeByWords(size_t first, size_t end, size_t plan, std::vector<ShapedGlyph>& glyphs) const {
    if (words.empty()) {
        words.resize(2 * WORD_PAIRS);
    }
    const hb_segment_properties_t& properties = plans[plan].properties;
    const bool byDigit =
        plans[plan].digitsAlone && std::find(codepoints.begin() + static_cast<std::ptrdiff_t>(first),
                                             codepoints.begin() + static_cast<std::ptrdiff_t>(end),
                                             FRACTION_SLASH) == codepoints.begin() + static_cast<std::ptrdiff_t>(end);
    for (size_t word = first; word < end;) {
        size_t next = word + 1;
        while (next < end && !WordEdge(codepoints[next - 1], codepoints[next]) &&
               !(byDigit && AsciiDigit(codepoints[next - 1]) && AsciiDigit(codepoints[next]))) {
            ++next;
        }
        const uint32_t base = clusters[word];
        const size_t length = next - word;
        const auto text = codepoints.begin() + static_cast<std::ptrdiff_t>(word);
        Word* slot = nullptr;
        uint64_t hash = 14695981039346656037ull ^ plan;
        if (length <= WORD_LENGTH) {
            // FNV-1a over the code points.
            for (size_t index = word; index < next; ++index) {
                hash = (hash ^ codepoints[index]) * 1099511628211ull;
            }
            Word* pair = &words[2 * (hash % WORD_PAIRS)];
            for (Word* kept : {pair, pair + 1}) {
                if (kept->hash == hash && kept->plan == plan && kept->length == length &&
                    std::equal(kept->text.begin(), kept->text.begin() + static_cast<std::ptrdiff_t>(length), text)) {
                    slot = kept;
                }
            }
            if (slot) {
                slot->used = ++clock;
                for (size_t index = 0; index < slot->glyphCount; ++index) {
                    ShapedGlyph glyph = slot->glyphs[index];
                    glyph.cluster += base;
                    glyphs.push_back(glyph);
                }
                word = next;
                continue;
            }
            // The one of the pair used longer ago gives way.
            slot = pair[0].used <= pair[1].used ? pair : pair + 1;
        }
        Fill(word, next, base);
        hb_buffer_set_segment_properties(buffer.get(), &properties);
        const size_t before = glyphs.size();
        ShapeFilled(plan, base, glyphs);
        const size_t count = glyphs.size() - before;
        if (slot && count <= WORD_LENGTH) {
            slot->hash = hash;
            slot->plan = plan;
            slot->used = ++clock;
            slot->length = length;
            std::copy(text, text + static_cast<std::ptrdiff_t>(length), slot->text.begin());
            slot->glyphCount = count;
            for (size_t index = 0; index < count; ++index) {
                slot->glyphs[index] = glyphs[before + index];
                slot->glyphs[index].cluster -= base;
            }
        }
        word = next;
    }
}

void Shaper::Shape(std::string_view text, std::vector<ShapedGlyph>& glyphs) const {
    glyphs.clear();
    // Runs of one face: where each starts, and its face.
    runs.clear();
    codepoints.clear();
    clusters.clear();
    for (size_t at = 0; at < text.size();) {
        size_t start = at;
        char32_t codepoint = DecodeUtf8(text, at);
        codepoints.push_back(codepoint);
        clusters.push_back(static_cast<uint32_t>(start));
        int face = FaceOf(codepoint);
        if (!runs.empty() &&
            (face == runs.back().second || (JoinsRun(codepoint) && font.HasGlyph(runs.back().second, codepoint)))) {
            continue;
        }
        runs.emplace_back(codepoints.size() - 1, face);
    }

    if (!buffer) {
        buffer.reset(hb_buffer_create());
    }
    for (size_t run = 0; run < runs.size(); ++run) {
        auto [first, face] = runs[run];
        size_t end = run + 1 < runs.size() ? runs[run + 1].first : codepoints.size();
        const size_t plan = PlanFor(face, GuessProperties(std::span(codepoints).subspan(first, end - first)));
        if (plans[plan].properties.direction == HB_DIRECTION_LTR && plans[plan].spaceAlone) {
            ShapeByWords(first, end, plan, glyphs);
        } else {
            Fill(first, end, 0);
            hb_buffer_set_segment_properties(buffer.get(), &plans[plan].properties);
            ShapeFilled(plan, 0, glyphs);
        }
    }
}

}  // namespace Engine::Text
