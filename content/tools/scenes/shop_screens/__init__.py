"""The screens the two shops share, one body per family; each shop's screen is a row of its
differences in the shop's own package (`trolley.Trolley`, `weighing.Weighing`,
`payment.Checkout`). A row builds its screen: `row.build(scene)`."""

from dataclasses import dataclass


@dataclass(frozen=True)
class Load:
    """How the goods' copies sit in a shop's trolley: `per_row` a row, `step` apart, at `scale`."""
    per_row: int
    step: float
    scale: float

    def place(self, i):
        return [-0.9 + (i % self.per_row) * self.step + (i // self.per_row) * 0.25, 0.75 + (i // self.per_row) * 0.3]

    def row(self, i):
        return i // self.per_row
