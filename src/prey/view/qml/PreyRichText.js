.pragma library

// Server and player texts go into the help texts' markup as plain text.
function escaped(text) {
    return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
}
