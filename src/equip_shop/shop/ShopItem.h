#pragma once

namespace zivrel {

/// A costume or a skill as the shop sees it. Each kind is a chain: buying one item puts the next on sale.
struct ShopItem {
    enum class Kind { Costume = 1, Skill = 2 };

    Kind kind = Kind::Costume;
    int id = 0;

    static int count(Kind kind);
    static bool anyIsNew(Kind kind);

    int price() const;
    bool isOnSale() const;
    bool isOwned() const;
    bool isNew() const;

    /// Clears the NEW mark, and saves if there was one.
    void markSeen() const;

    /// Takes the points, grants the item, puts the next on sale and saves, all or nothing: an item that is owned
    /// already or too dear changes nothing.
    void purchase() const;

    // The events by which the shop's cells and popups ask the shop screen for something; each carries the id.

    static const char* showEvent(Kind kind);
    static const char* purchaseEvent(Kind kind);
    static const char* tooDearEvent(Kind kind);
};

}  // namespace zivrel
