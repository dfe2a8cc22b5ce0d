import QtQuick 2.15

// The steps of the character trade dialog and what its configuration step shows.
QtObject {
    enum DialogState { Conditions, Configuration, Confirmation }
    enum ConfigurationState { None, MinimumBid, AuctionEnd, Items, Highlights }
}
