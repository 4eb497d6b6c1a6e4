// The product rows of the workbench's recipes.
#pragma once

#include <cstdint>
#include <span>

#include "events/items.h"

struct ProductRow {
    int32_t recipe;
    ItemRow item;
};

// Every product row, for reading the table whole.
std::span<const ProductRow> ProductRows();
// The row a recipe writes, or nullptr for a recipe that makes nothing (the sale, improvement, enchantments).
const ProductRow* FindProductRow(int32_t recipe);
