#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/device/IWebView.h"

namespace VRDA::Tests::Support {

// A web view that shows nothing and records every call in order, as "SetUp", "AddCustomHeader <name>",
// "RemoveCustomHeader <name>", "Load <url>", "Show", "Hide" and "Margins <l> <t> <r> <b>". Header values
// are kept apart in `headers`, so a test can check a credential without it appearing in the call list.
class RecordingWebView final : public Platform::Device::IWebView {
public:
    explicit RecordingWebView(bool showsPagesInPlace = true) : m_inPlace(showsPagesInPlace) {}

    void SetUp() override { calls.push_back("SetUp"); }
    void AddCustomHeader(const std::string& name, const std::string& value) override {
        calls.push_back("AddCustomHeader " + name);
        headers[name] = value;
    }
    void RemoveCustomHeader(const std::string& name) override {
        calls.push_back("RemoveCustomHeader " + name);
        headers.erase(name);
    }
    void Load(const std::string& url) override {
        calls.push_back("Load " + url);
        loadedUrl = url;
    }
    void SetVisibility(bool isVisible) override {
        calls.push_back(isVisible ? "Show" : "Hide");
        visible = isVisible;
    }
    void SetMargins(int left, int top, int right, int bottom) override {
        calls.push_back("Margins " + std::to_string(left) + " " + std::to_string(top) + " " +
                        std::to_string(right) + " " + std::to_string(bottom));
    }
    bool ShowsPagesInPlace() const override { return m_inPlace; }

    std::vector<std::string> calls;
    std::map<std::string, std::string> headers;
    std::string loadedUrl;
    bool visible = false;

private:
    bool m_inPlace;
};

}  // namespace VRDA::Tests::Support
