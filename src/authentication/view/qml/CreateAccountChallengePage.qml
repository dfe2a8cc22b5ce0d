import QtQuick 2.15
import QtWebChannel 1.15
import QtWebEngine 1.10

// A challenge page of the account-creation service in a web view of its own.
// The view shows that one page: it follows no link or redirect of the page's
// own frame elsewhere, opens no windows and keeps nothing in a cache. The page
// reports a solved challenge through the web channel's "callbackObject".
WebEngineView {
    id: root

    property url pageUrl
    property bool pageLoaded: false

    signal loaded()
    signal failed(string status)
    // Only once the page has loaded: what calls before is not the page's answer.
    signal solved(string token)

    function isThePage(address) {
        var withoutFragment = function(text) {
            var hash = text.indexOf("#")
            return hash < 0 ? text : text.substring(0, hash)
        }
        return withoutFragment(String(address)) === withoutFragment(String(root.pageUrl))
    }

    url: root.pageUrl
    profile: WebEngineProfile {
        httpCacheType: WebEngineProfile.NoCache
    }
    // Registered before the page loads, so that the page finds it when it
    // opens its channel while loading.
    webChannel: WebChannel {
        registeredObjects: [callbackObject]
    }

    QtObject {
        id: callbackObject
        WebChannel.id: "callbackObject"

        function imnotarobotCallback(token) {
            if (root.pageLoaded && token !== undefined && token !== null)
                root.solved(String(token))
        }
    }

    onNavigationRequested: {
        if (request.isMainFrame && !root.isThePage(request.url))
            request.action = WebEngineNavigationRequest.IgnoreRequest
    }
    onLoadingChanged: {
        if (loadRequest.status === WebEngineView.LoadSucceededStatus) {
            root.pageLoaded = true
            root.loaded()
        } else if (loadRequest.status === WebEngineView.LoadFailedStatus) {
            root.failed(loadRequest.url + " " + loadRequest.status + " " + loadRequest.errorCode + " "
                        + loadRequest.errorDomain + " " + loadRequest.errorString)
        }
    }
}
