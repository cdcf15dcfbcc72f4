#pragma once

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/signals/Notice.h"

#include <string>
#include <string_view>

/// Named materials shared by every renderer that names them, so meshes of one shape and one material draw in one
/// call. A library file is JSON: `{"materials": {"Piece": {"baseColor": "#FFC93C", "emission": 0.3}}}`, each entry
/// with the fields of `Render::MaterialProperties` but the texture. Defining a name again changes the material in
/// place, so renderers that already hold it show the change.
namespace Engine::World::MaterialLibrary {

void Define(const std::string& name, const Render::MaterialProperties& properties);
/// Reads a library from the template asset `key`; an unknown field is an error naming the file and the field.
void Load(std::string_view key);
/// The same from text; `source` names it in errors.
void LoadText(std::string_view text, std::string_view source);
/// Raised after a library has defined its materials anew (a scene that names it was loaded): whoever recolours
/// some of them at run time does so again, or the file's colours would stand.
inline Notice<> OnLoaded;

/// Null when no material has that name. The empty name is the default: white and lit.
const Render::Material* Find(std::string_view name);

/// An unlit, blended material showing `texture` (white when it is invalid), one per texture, for sprites and
/// particles.
const Render::Material& Unlit(const Render::Texture& texture);

/// Drops the materials made for textures; call it before the context that made the textures goes away.
void ReleaseTextures();

/// Forgets every material; for tests.
void Clear();

}  // namespace Engine::World::MaterialLibrary
