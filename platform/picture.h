#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace platform {

using PictureItem = std::variant<long double, std::string_view>;

std::string format_picture_items(std::string_view picture,
                                 std::initializer_list<PictureItem> items);

/// The items, in turn, in the fields of the picture; everything else in it is literal.
///
/// "###.##" is a number field: rounded to its decimals, right-aligned, and behind a "%" when it
/// does not fit. A "," in front of it asks for thousands separators. "\  \" is a text field as
/// wide as itself. The result stops at the first field left without an item, and the picture
/// starts again when items are left over. An item that has no field of its kind is error 5.
template <typename... Items>
std::string format_picture(std::string_view picture, const Items&... items) {
    [[maybe_unused]] const auto as_item = []<typename Item>(const Item& item) -> PictureItem {
        if constexpr (std::is_arithmetic_v<Item>)
            return static_cast<long double>(item);
        else
            return std::string_view(item);
    };
    return format_picture_items(picture, {as_item(items)...});
}

}  // namespace platform
