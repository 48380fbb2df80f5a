"""Screen families the shops share: one body each, a row per shop (not a scene package)."""
