"""The goods the shops sell. A shop lists the goods it sells in its own order, each with the page
of its shopping list it is on; picture, weight, price and scale on the shelf come from here."""

# name -> (picture, weight, price, scale on the shelf)
CATALOGUE = {
    "Flour": ("shop/flour", 12, 4, 0.8),
    "Milk": ("shop/milk", 8, 3, 0.7),
    "EggsBasket1": ("shop/eggs_basket", 6, 5, 0.75),
    "Sugar": ("shop/sugar", 10, 2, 0.8),
    "Butter": ("shop/butter", 5, 4, 0.8),
    "Honey": ("shop/honey", 7, 6, 0.8),
    "Strawberries": ("shop/strawberries", 9, 5, 0.8),
    "Blueberries": ("shop/blueberries", 6, 6, 0.8),
    "Bananas": ("shop/bananas", 11, 3, 0.8),
    "Syrup": ("shop/syrup", 8, 6, 0.7),
    "Chocolate": ("shop/chocolate", 4, 5, 0.8),
    "Mango": ("icecream/mango", 7, 4, 0.6),
    "Orange": ("icecream/orange", 6, 3, 0.6),
}


def goods(listing, prices=None):
    """A shop's goods as (name, picture, page, weight, price, scale) from its (name, page) list, each
    at the catalogue's price unless `prices` gives the shop's own."""
    rows = []
    for name, page in listing:
        picture, weight, price, scale = CATALOGUE[name]
        rows.append((name, picture, page, weight, (prices or {}).get(name, price), scale))
    return rows
