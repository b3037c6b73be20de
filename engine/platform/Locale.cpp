#include "engine/platform/Locale.h"

#include <SDL.h>

#include <memory>

namespace Engine::Platform {

std::vector<Locale> PreferredLocales()
{
    std::vector<Locale> result;
    // One block for the whole list, freed with SDL_free.
    std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), &SDL_free);
    if (locales == nullptr) {
        return result;
    }
    for (const SDL_Locale* l = locales.get(); l->language != nullptr; ++l) {
        result.push_back(Locale{l->language, l->country != nullptr ? l->country : ""});
    }
    return result;
}

} // namespace Engine::Platform
