// The 256 texts of a dynamic text element, one per register value 0..255.
//
// Reads like std::array<std::string, 256> (index, at, size, iteration), but
// copies share one table until either copy is written to, and a table whose
// texts are all empty holds nothing. So copying an element, a screen or the
// whole project costs little, which is what the undo history relies on.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>

namespace hmi {

class ValueTexts {
public:
    static constexpr std::size_t Count = 256;
    using Table = std::array<std::string, Count>;
    using iterator = Table::iterator;
    using const_iterator = Table::const_iterator;

    static constexpr std::size_t size() { return Count; }

    // Reading never copies the table.
    const std::string& operator[](std::size_t v) const { return view()[v]; }
    const std::string& at(std::size_t v) const { return view().at(v); }
    const_iterator begin() const { return view().begin(); }
    const_iterator end() const { return view().end(); }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }

    // Writing access makes this copy's table its own first.
    std::string& operator[](std::size_t v) { return own()[v]; }
    std::string& at(std::size_t v) { return own().at(v); }
    iterator begin() { return own().begin(); }
    iterator end() { return own().end(); }

    // All 256 texts empty, without touching a shared table.
    void clear() { table_.reset(); }

    // True when both name the very same table (or both hold none): then
    // they are equal without looking at the texts.
    bool sharesTableWith(const ValueTexts& other) const { return table_ == other.table_; }

    friend bool operator==(const ValueTexts& a, const ValueTexts& b) {
        return a.sharesTableWith(b) || a.view() == b.view();
    }
    friend bool operator!=(const ValueTexts& a, const ValueTexts& b) { return !(a == b); }

private:
    static const Table& Empty() {
        static const Table empty{};
        return empty;
    }
    const Table& view() const { return table_ ? *table_ : Empty(); }
    Table& own() {
        if (!table_)
            table_ = std::make_shared<Table>();
        else if (table_.use_count() > 1)
            table_ = std::make_shared<Table>(*table_);
        return *table_;
    }

    std::shared_ptr<Table> table_;  // null: every text empty
};

}  // namespace hmi
