"""Checks of the sheets of few colours: few colours come back exactly, many come
back close in at most 256, clear stays clear, and a source may ask only for 256."""

import unittest

import bake_picture
import indexed
import png


class IndexedTest(unittest.TestCase):
    def bake(self, image: png.Image) -> png.Image:
        back = indexed.quantize(image)
        self.assertEqual((back.width, back.height), (image.width, image.height))
        colours = {bytes(back.pixels[i:i + 4]) for i in range(0, len(back.pixels), 4)}
        self.assertLessEqual(len(colours), indexed.MAX_COLOURS)
        return back

    def test_few_colours_come_back_exactly_and_clear_stays_clear(self):
        image = png.Image(20, 10)
        colours = [(59, 36, 24, 255), (242, 194, 76, 128), (47, 98, 196, 7), (0, 0, 0, 0)]
        for i in range(200):
            image.pixels[i * 4:i * 4 + 4] = bytes(colours[(i * 7 + i // 20) % 4])
        back = self.bake(image)
        self.assertEqual(bytes(back.pixels), bytes(image.pixels))

    def test_many_colours_come_back_close(self):
        # A soft ramp of 64 x 64 colours over partly clear pixels: more than fit.
        image = png.Image(64, 64)
        for y in range(64):
            for x in range(64):
                image.pixels[(y * 64 + x) * 4:(y * 64 + x) * 4 + 4] = bytes((x * 4, y * 4, 128, 64 + y * 3))
        back = self.bake(image)
        worst = max(abs(a - b) * (1 if k % 4 == 3 else image.pixels[k - k % 4 + 3] / 255)
                    for k, (a, b) in enumerate(zip(image.pixels, back.pixels)))
        self.assertLess(worst, 24)

    def test_a_source_may_ask_only_for_256_colours(self):
        svg = '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 4 4" data-colours="{}"/>'
        self.assertTrue(bake_picture.Source(svg.format(256), "x").indexed)
        with self.assertRaises(bake_picture.BakeError):
            bake_picture.Source(svg.format(128), "x")


if __name__ == "__main__":
    unittest.main()
