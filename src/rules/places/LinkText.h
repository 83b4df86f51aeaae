#pragma once

#include <optional>
#include <string_view>

#include "rules/common/WorldIds.h"

namespace rules::places {

/// A label that leads the player to a non-player character. Tables write it "{label:A,B,npc,map,x,y}".
struct Link {
    /// Points into the text that was read.
    std::string_view label;
    /// A and B, which are 111 and 0 in every link of the tables.
    Int codeA = 0;
    Int codeB = 0;
    Int npcId = 0;
    Int mapId = 0;
    MapCell cell;

    bool operator==(const Link&) const = default;
};

/// The link that fills the whole of `text`. It is none if the label is empty or holds a blank, a comma or a
/// brace, or unless exactly six runs of digits follow, each a number below 2^31.
std::optional<Link> parseLinkText(std::string_view text);

}  // namespace rules::places
