/*
 * Collects the announced tables, each with a function that packs it when called.
 */
#include "common/Export.h"

namespace workbooks {
namespace {

std::vector<table::TableSource>& sources() {
    // Created on first use, so constants in other sources can announce during static
    // initialization in any order.
    static std::vector<table::TableSource> announced;
    return announced;
}

}  // namespace

std::span<const table::TableSource> Export::all() {
    return sources();
}

void Export::announce(std::string_view name, std::function<std::string()> pack) {
    sources().push_back({std::string(name), std::move(pack)});
}

}  // namespace workbooks
