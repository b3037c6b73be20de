/*
 * Copies, scores and describes a trick by walking its owned elements in order and letting each one
 * answer for its own kind. Score, titles and text are computed afresh on each call, so nothing has
 * to be refreshed when Elements changes. Every entry must be non-null, since the loops dereference
 * without a check.
 */
#include "game/model/TrickStat.h"

#include "game/model/ScoreMath.h"

namespace Game::Model {

TrickStat::TrickStat(const TrickStat& other) : Result(other.Result), ScoreMultiplyForStyle(other.ScoreMultiplyForStyle)
{
    Elements.reserve(other.Elements.size());
    for (const auto& element : other.Elements) {
        Elements.push_back(element->Clone());
    }
}

TrickStat& TrickStat::operator=(const TrickStat& other)
{
    if (this != &other) {
        // The copy is finished before the noexcept move, so a Clone that throws leaves this trick
        // as it was.
        TrickStat copy(other);
        *this = std::move(copy);
    }
    return *this;
}

int TrickStat::Score() const
{
    // With a multiplier of 1.5 and two elements of 5 points, 7.5 becomes 7 twice and the score is
    // 14, not 15.
    int score = 0;
    for (const auto& element : Elements) {
        // Each product is truncated on its own, as the score display adds them.
        score = AddSaturated(score, TruncateToInt(ScoreMultiplyForStyle * static_cast<float>(element->Score)));
    }
    return score;
}

void TrickStat::AppendTitle(std::string& out) const
{
    for (std::size_t i = 0; i < Elements.size(); ++i) {
        if (i > 0) {
            out += " to ";
        }
        Elements[i]->AppendTitle(out);
    }
}

std::string TrickStat::Title() const
{
    std::string title;
    AppendTitle(title);
    return title;
}

bool TrickStat::HasElement(TrickElementType type) const
{
    for (const auto& element : Elements) {
        if (element->Type() == type) {
            return true;
        }
    }
    return false;
}

std::string TrickStat::ToString() const
{
    // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on a chain of
    // operator+ that starts with a literal.
    std::string text = "(";
    text += Tricks::EnumName(Result);
    text += ") ";
    AppendTitle(text);
    text += " by ";
    text += std::to_string(Elements.size());
    text += " elements: ";
    for (std::size_t i = 0; i < Elements.size(); ++i) {
        if (i > 0) {
            text += "; ";
        }
        text += Elements[i]->ToString();
    }
    return text;
}

} // namespace Game::Model
