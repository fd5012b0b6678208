// The stock pictures of the preview, drawn once when the window is made:
// the LCD grid and the templates that element visuals copy. Each has a form
// drawn for a zoom: `scale` times as large (or the LCD at `cell` pixels per
// cell) at `dpr` device pixels per pixel, so that it stays crisp enlarged and
// on screens of a device pixel ratio above 1. Scale 1 at ratio 1 gives the
// templates themselves.
#pragma once

#include <QImage>
#include <QSize>

namespace templatepictures {

// The 433 x 143 LCD picture: white, black top row, light grey lines every
// 16 dots (36 pixels).
QImage LcdGrid();
QImage LcdGrid(int cell, qreal dpr);

// `StrPT`, 534 x 40 plain white: texts and readouts are drawn on copies.
QImage BlankText();

// `led_zheng` (positive logic: a black ring) and `led_fu` (negative logic:
// a black disc), 38 x 40.
QImage Lamp(bool negativeLogic);
QImage Lamp(bool negativeLogic, double scale, qreal dpr);

// `led_esc`, `led_up`, `led_down`, `led_left`, `led_right`, `led_set`,
// `led_ent`, `led_clr` for keys 0..7, 38 x 40. Any other key gives a null image.
QImage FunctionKey(int key);
QImage FunctionKey(int key, double scale, qreal dpr);

// `led_bang`, 38 x 107: a sample bar graph with a scale.
QImage BarGraph();
// The bar graph stretched to `size`, as a stretched visual shows it.
QImage BarGraph(QSize size, qreal dpr);

// The objectName of key's template control ("led_esc" .. "led_clr"), or
// nullptr for a key outside 0..7.
const char* FunctionKeyName(int key);

}  // namespace templatepictures
