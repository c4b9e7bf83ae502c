#pragma once

#include "shell/app/VantorelLayerBase.h"

/// A full-screen document from the page host, under a band with its title and the way back.
class DocumentLayer : public VantorelLayerBase {
public:
    static constexpr int PageLayerTag = 8888;
    static constexpr int WebViewTag = 100;
    static constexpr int PageTitleTag = 101;

    struct Document {
        const char* path;
        const char* pathInChina;
        const char* titleKey;
        const char* offlineMessageKey;
        const char* trackerCategory;
    };

    void onEnter() override;
    engine::RefPtr<engine::Button> intantiateBackButton() const override;

protected:
    explicit DocumentLayer(const Document& document) : document(document) {}

    static engine::RefPtr<engine::Scene> sceneWith(const engine::RefPtr<DocumentLayer>& layer);

private:
    void addHandButton();
    void addPage();
    void addTitle();

    Document document;
};
