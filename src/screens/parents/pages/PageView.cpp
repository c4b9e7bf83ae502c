/*
 * Creates a web view and sets its name, colour and failure text before loading begins, so the
 * caller receives one already on its way.
 */
#include "screens/parents/pages/PageView.h"

#include "shell/localisation/FontUtil.h"
#include "shell/localisation/LocaleText.h"

using namespace engine;

RefPtr<WebView> createPageView(const std::string& address, Size size) {
    auto view = WebView::create(size, {.regular = FontUtil::latoRegularFont(), .bold = FontUtil::latoBoldFont()});
    view->setName("web_view");
    view->setColor(Color::Black);
    view->setFailureText(getLocaleText("str_page_failed"));
    view->loadUrl(address);
    return view;
}
