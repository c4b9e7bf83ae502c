/*
 * Gives plain HTML its usual look through one CSS string, which WebPage.cpp loads as litehtml's
 * master sheet before it parses a page.
 */
#include "engine/web/PageStyle.h"

namespace engine {

// An element with no display rule here stays inline, CSS's initial value, so a new block element
// must join the first list. Margins in em count from the element's own font size: an h1 inside
// 16px text is set at 32px, and its 0.67em margin comes to about 21px.
const char* const DefaultStyleSheet = R"(
html, body, div, p, h1, h2, h3, h4, h5, h6, ul, ol, dl, dt, dd, blockquote, pre, hr, br, center, form, address,
header, footer, main, nav, section, article, aside, figure, figcaption { display: block }
head, title, meta, link, base, style, script, template, svg { display: none }
html { width: 100%; position: relative }
body { margin: 8px }
p, ul, ol, dl, pre { margin: 1em 0 }
blockquote, figure { margin: 1em 40px }
dd { margin-left: 40px }
h1 { font-size: 2em; margin: 0.67em 0 }
h2 { font-size: 1.5em; margin: 0.83em 0 }
h3 { font-size: 1.17em; margin: 1em 0 }
h4, h5, h6 { margin: 1.33em 0 }
h1, h2, h3, h4, h5, h6, b, strong, th { font-weight: bold }
small, sub, sup { font-size: 0.8em }
sub { vertical-align: sub }
sup { vertical-align: super }
center, th, caption { text-align: center }
pre { white-space: pre }
hr { margin: 0.5em 0; border-top: 1px solid gray }
a[href] { color: #0000ee; text-decoration: underline }
u, ins { text-decoration: underline }
s, del { text-decoration: line-through }
img { display: inline-block }
ul, ol { padding-left: 40px }
ul { list-style-type: disc }
ol { list-style-type: decimal }
li { display: list-item }
li ul, li ol { margin: 0 }
table { display: table; border-collapse: separate; border-spacing: 2px }
caption { display: table-caption }
thead { display: table-header-group }
tbody { display: table-row-group }
tfoot { display: table-footer-group }
tr { display: table-row }
td, th { display: table-cell; padding: 1px; vertical-align: middle }
)";

} // namespace engine
