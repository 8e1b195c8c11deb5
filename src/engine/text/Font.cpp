/*
 * Answers for invisible characters itself and passes the rest to the face.
 */
#include "engine/text/Font.h"

namespace engine {

float Font::advance(char32_t character) {
    const auto [entry, isNew] = advances_.try_emplace(character, 0.0f);
    // An invisible character keeps the 0 just inserted, without asking the face.
    if (isNew && !isInvisible(character)) entry->second = face_->advance(character);
    return entry->second;
}

GlyphBitmap Font::rasterise(char32_t character, int pixelsPerEm) {
    return isInvisible(character) ? GlyphBitmap() : face_->rasterise(character, pixelsPerEm);
}

}  // namespace engine
