#pragma once
// Game::Services::LocaleUtils — language rules that texts need beyond a
// table lookup.
#include <string_view>

namespace Game::Services::LocaleUtils {

/// The Russian plural form for value: form1 for 1, 21, 101...; form2 for 2-4,
/// 22-24...; form3 for 0, 5-20, 25... and for negative remainders (the sign
/// is kept when taking the remainders).
std::string_view GetForm(int value, std::string_view form1TextId, std::string_view form2TextId,
                         std::string_view form3TextId);

} // namespace Game::Services::LocaleUtils
