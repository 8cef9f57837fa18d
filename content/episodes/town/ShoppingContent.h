#pragma once
// The shop's template "EnvironmentShopping" and the worn picks "ShoppingItemsHandler", both from one
// item table (name, kind, free): the shelves hold the table's items in order, and the handler holds
// one hidden object per item index of each kind. Check() is the load check.
#include <string>
#include <vector>

namespace ShoppingContent {

struct Item {
    std::string Name;
    bool IsBag = true;
    bool IsFree = false;
};

const std::vector<Item>& Items();
std::vector<std::string> Check();
void Register();

}  // namespace ShoppingContent
