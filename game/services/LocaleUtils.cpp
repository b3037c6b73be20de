/*
 * Picks one of three text ids from a number's last two decimal digits.
 */
#include "game/services/LocaleUtils.h"

namespace Game::Services::LocaleUtils {

std::string_view GetForm(int value, std::string_view form1TextId, std::string_view form2TextId,
                         std::string_view form3TextId)
{
    // Tested before the last digit: 112 leaves 12 and takes form3, not form2.
    const int lastTwo = value % 100;
    if (lastTwo >= 10 && lastTwo <= 19) {
        return form3TextId;
    }
    const int last = value % 10;
    if (last == 1) {
        return form1TextId;
    }
    if (last >= 2 && last <= 4) {
        return form2TextId;
    }
    return form3TextId;
}

} // namespace Game::Services::LocaleUtils
