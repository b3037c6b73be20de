/*
 * Gives each kind of trick element its shown title, its log text and its copy. Title() starts an
 * empty string and passes it to the virtual AppendTitle, so a kind supplies only the appending
 * step and a whole trick can be written into one string. Titles use display names, while the log
 * text of an air element uses the enum names. Clone is virtual so that a holder of base pointers
 * can copy an element without losing its concrete kind.
 */
#include "game/model/TrickElements.h"

#include "game/tricks/DisplayNames.h"

namespace Game::Model {

using Tricks::EnumName;
using Tricks::GrabExtensions;
using Tricks::TrickTypeExtensions;
using Tricks::TrickTypes;

void TrickElement::AppendTitle(std::string&) const {}

std::string TrickElement::Title() const
{
    std::string title;
    AppendTitle(title);
    return title;
}

std::string TrickElement::ToString() const { return "TrickElement"; }

std::unique_ptr<TrickElement> TrickElement::Clone() const
{
    // The copy constructor is protected, so std::make_unique could not reach it; a member can call
    // new directly.
    return std::unique_ptr<TrickElement>(new TrickElement(*this));
}

std::unique_ptr<TrickElement> MakeBaseTrickElement() { return std::unique_ptr<TrickElement>(new TrickElement()); }

namespace {

void AppendFlipPrefix(std::string& out, int turns)
{
    switch (turns) {
    // A single turn needs no prefix. Counts outside 1 to 5 add none either, and the caller then
    // appends the number.
    case 1:
        break;
    case 2:
        out += "Double ";
        break;
    case 3:
        out += "Triple ";
        break;
    case 4:
        out += "Quadruple ";
        break;
    case 5:
        out += "OMG ";
        break;
    default:
        break;
    }
}

} // namespace

void AirElement::AppendTitle(std::string& out) const
{
    switch (Trick) {
    case TrickTypes::None:
        if (Grabs.empty()) {
            out += "Unknown airTrick ";
            out += EnumName(Trick);
            return;
        }
        for (std::size_t i = 0; i < Grabs.size(); ++i) {
            if (i > 0) {
                out += " to ";
            }
            out += GrabExtensions::GetDisplayName(Grabs[i]);
        }
        return;
    case TrickTypes::Spin:
        if (!Grabs.empty()) {
            out += GrabExtensions::GetDisplayName(Grabs.front());
            out += ' ';
        }
        // Turns counts half turns here, so 3 gives "540"; widening first keeps a large count from
        // overflowing int.
        out += std::to_string(static_cast<long long>(Turns) * 180);
        return;
    case TrickTypes::FrontFlip:
    case TrickTypes::BackFlip:
        AppendFlipPrefix(out, Turns);
        out += TrickTypeExtensions::GetDisplayName(Trick);
        // Covers the counts the prefix has no word for: 6 gives the flip's name and " x6", 0 gives
        // " x0".
        if (Turns < 1 || Turns > 5) {
            out += " x";
            out += std::to_string(Turns);
        }
        // Only the first grab is shown, after a flip's name but before a spin's degrees.
        if (!Grabs.empty()) {
            out += ' ';
            out += GrabExtensions::GetDisplayName(Grabs.front());
        }
        return;
    default:
        out += "Unknown airTrick ";
        out += EnumName(Trick);
        return;
    }
}

std::string AirElement::ToString() const
{
    std::string text = EnumName(Trick) + " (" + std::to_string(Turns) + " turns)";
    if (!Grabs.empty()) {
        text += " with grabs ";
        for (std::size_t i = 0; i < Grabs.size(); ++i) {
            if (i > 0) {
                text += ' ';
            }
            text += EnumName(Grabs[i]);
        }
    }
    return text;
}

std::unique_ptr<TrickElement> AirElement::Clone() const { return std::make_unique<AirElement>(*this); }

void SlidingElement::AppendTitle(std::string& out) const
{
    out += Tricks::RailSlidingTypeExtensions::GetDisplayName(Sliding, IsFromFace);
}

std::string SlidingElement::ToString() const { return Title(); }

std::unique_ptr<TrickElement> SlidingElement::Clone() const { return std::make_unique<SlidingElement>(*this); }

void SwitchElement::AppendTitle(std::string& out) const { out += "SWITCH"; }

std::string SwitchElement::ToString() const { return "Switch"; }

std::unique_ptr<TrickElement> SwitchElement::Clone() const { return std::make_unique<SwitchElement>(*this); }

} // namespace Game::Model
