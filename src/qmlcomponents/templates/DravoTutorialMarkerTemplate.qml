import com.veltrak.qmlcomponents 1.0

// One tutorial marker over a map field; its controller places and sizes it.
DravoTutorialMarker {
}
