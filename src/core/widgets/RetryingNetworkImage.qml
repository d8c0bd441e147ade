import QtQuick
import Tavrin

// A remote picture fetched straight from its host, asked again twice after a failure;
// nothing is drawn while it loads.
NetworkOrProxyImage {
    route: RemoteImage.Retrying
    showSpinner: false
}
